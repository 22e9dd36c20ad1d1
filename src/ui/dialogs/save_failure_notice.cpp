#include <optional>
#include <string>

#include "core/boot/context.h"
#include "core/save/data_container.h"
#include "ui/dialogs/oil_dialogs_container.h"

namespace Korvane::Gushmore {

/// Tells the player, once in a session, that progress is not being saved, and why.
class SaveFailureNotice final : public Component {
 private:
  void Update() override {
    if (!Context::IsSaveOpen()) return;
    if (const std::optional<std::string> reason = Context::DataHelper().Data().TakeFailureNotice())
      Dialogs().ShowOneButtonDialog("save_failed_title", {"save_failed_message", {*reason}});
  }
};

GUSHMORE_COMPONENT(SaveFailureNotice);

}  // namespace Korvane::Gushmore
