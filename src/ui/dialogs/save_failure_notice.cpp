#include <optional>
#include <string>

#include "core/boot/context.h"
#include "core/save/data_container.h"
#include "engine/text/localization.h"
#include "ui/dialogs/oil_dialogs_container.h"

namespace Korvane::Gushmore {
namespace {

/// Why, in the player's language; a cause that the game has no words for is given in SQLite's.
std::string Reason(const WriteFailure& failure) {
  switch (failure.cause) {
    case WriteFailure::Cause::DiskFull:
      return Localization::Translate("save_failed_disk_full");
    case WriteFailure::Cause::HeldByAnother:
      return Localization::Translate("save_failed_held_by_another");
    case WriteFailure::Cause::ReadOnly:
      return Localization::Translate("save_failed_read_only");
    case WriteFailure::Cause::DiskError:
      return Localization::Translate("save_failed_disk_error");
    case WriteFailure::Cause::Other:
      break;
  }
  return failure.words;
}

}  // namespace

/// Tells the player, once in a session, that progress is not being saved, and why.
class SaveFailureNotice final : public Component {
 private:
  void Update() override {
    if (!Context::IsSaveOpen()) return;
    if (const std::optional<WriteFailure> failure = Context::DataHelper().Data().TakeFailureNotice())
      Dialogs().ShowOneButtonDialog("save_failed_title", {"save_failed_message", {Reason(*failure)}});
  }
};

GUSHMORE_COMPONENT(SaveFailureNotice);

}  // namespace Korvane::Gushmore
