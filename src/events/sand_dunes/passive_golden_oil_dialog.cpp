/*
 * Shows the golden oil of an absence and offers a video for a second helping. One button just
 * closes the dialog, as the first payment was made before it opened; the other plays the video,
 * whose callback credits the amount and then closes.
 */
#include <cstdint>

#include "core/adverts/ads_helper.h"
#include "core/text/text_utils.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "events/sand_dunes/golden_oil_utils.h"
#include "ui/dialogs/dialog.h"
#include "ui/dialogs/oil_dialogs_container.h"

namespace Korvane::Gushmore {

/// Reports the golden oil of an absence, which is credited already, and offers as much again for a video.
class PassiveGoldenOilDialog final : public Dialog {
 public:
  void Declare(Fields& fields) override { fields("amount", _amount)("getX1", _getX1)("getX2", _getX2); }

  void Init(std::int64_t amount) {
    _count = amount;
    _amount->SetText(TextUtils::FormatShort(static_cast<double>(amount)));
    _getX1->OnClick.Add(this, &PassiveGoldenOilDialog::Hide);
    _getX2->OnClick.Add(this, [this] {
      Context::AdsHelper().PlayVideo({this, &PassiveGoldenOilDialog::ApplyX2}, "passiveGoldenOil");
    });
  }

 private:
  void ApplyX2() {
    // Credit applies no bonus factor, so exactly the amount given to Init is added, to the golden
    // oil and the pass alike.
    GoldenOilUtils::Credit(_count);
    Hide();
  }

  Ref<Text> _amount;
  Ref<Button> _getX1;
  Ref<Button> _getX2;

  std::int64_t _count = 0;
};

GUSHMORE_COMPONENT(PassiveGoldenOilDialog);

void OilDialogsContainer::ShowPassiveGoldenOilDialog(std::int64_t amount) {
  // The lambda holds the amount by reference, so Open has to run it before this method returns.
  Open<PassiveGoldenOilDialog>("dialogs/Events/passive_golden_oil",
                               [&](PassiveGoldenOilDialog& dialog) { dialog.Init(amount); });
}

}  // namespace Korvane::Gushmore
