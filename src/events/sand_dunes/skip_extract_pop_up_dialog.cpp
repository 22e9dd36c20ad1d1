/*
 * Shows how much a skip has paid and how much time it stood for; the container's method opens the
 * dialog and fills it through `Init`.
 */
#include <cstdint>

#include "core/text/text_utils.h"
#include "engine/base/format.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "events/sand_dunes/golden_oil_utils.h"
#include "ui/dialogs/dialog.h"
#include "ui/dialogs/oil_dialogs_container.h"

namespace Korvane::Gushmore {

/// Reports what a skip has paid.
class SkipExtractPopUpDialog final : public Dialog {
 public:
  void Declare(Fields& fields) override { fields("ok", _ok)("count", _count)("time", _time); }

  void Init(std::int64_t count, std::int64_t minutes) {
    _ok->OnClick.Add(this, &SkipExtractPopUpDialog::Hide);
    // The minutes are padded to two digits: 120 reads 2:00 and 95 reads 1:35.
    _time->SetText(Format("{0}:{1:00}", minutes / 60, minutes % 60));
    _count->SetText(TextUtils::FormatShort(static_cast<double>(count)));
  }

 private:
  Ref<Button> _ok;
  Ref<Text> _count;
  Ref<Text> _time;
};

GUSHMORE_COMPONENT(SkipExtractPopUpDialog);

void OilDialogsContainer::ShowBigOilEventSkipExtractDialog(std::int64_t count) {
  Open<SkipExtractPopUpDialog>("dialogs/Events/SkipExtractPopUp", [&](SkipExtractPopUpDialog& dialog) {
    // `Init` takes minutes, hence the factor on the hours, the same constant by which the pumps'
    // share was worked out.
    dialog.Init(count, GoldenOilUtils::kSkippedHours * 60);
  });
}

}  // namespace Korvane::Gushmore
