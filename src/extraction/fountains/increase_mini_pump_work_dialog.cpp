/*
 * Prolongs a working mini pump as the reward for a video. `Init` ties the dialog to one pump and
 * its slot, and a click plays the video, whose reward runs `Extend`. The new end goes into the
 * slot first, and the controller is then set up again from the same value.
 */
#include "core/adverts/ads_helper.h"
#include "engine/widgets/button.h"
#include "extraction/fountains/mini_pump_controller.h"
#include "extraction/fountains/oil_fountain_utils.h"
#include "ui/dialogs/dialog.h"
#include "ui/dialogs/oil_dialogs_container.h"

namespace Korvane::Gushmore {

/// Offers three more hours of a mini pump's work for a video.
class IncreaseMiniPumpWorkDialog final : public Dialog {
 public:
  void Declare(Fields& fields) override { fields("increase", _increase); }

  void Init(const Ref<MiniPumpController>& controller, LocationType location, int pumpIndex) {
    _controller = controller;
    _locationType = location;
    _pumpIndex = pumpIndex;
    // The offer, and the reward of a video that is running, end with the pump.
    controller->OnPumpDeactivate.Add(this, &IncreaseMiniPumpWorkDialog::Hide);
    _increase->OnClick.Add(this, [this] {
      Context::AdsHelper().PlayVideo({this, &IncreaseMiniPumpWorkDialog::Extend}, "event");
    });
  }

 private:
  static constexpr Ticks kExtension = 3 * kTicksPerHour;

  void Extend() {
    // A pump that has stopped has already cleared its slot, so an extension must not write to it
    // again.
    if (_controller->IsWorking()) {
      // Counts from the saved end, not from now, so the time left is kept: 10 minutes left become
      // 3 hours 10 minutes.
      const Ticks end = SaturatingAdd(OilFountainUtils::GetActiveMiniPumpTicks(_locationType, _pumpIndex), kExtension);
      OilFountainUtils::SetActiveMiniPumpTicks(_locationType, _pumpIndex, end);
      // Must come before `SetupPump`, which reads this flag to hide the boost icon and to stop
      // offering another extension.
      OilFountainUtils::SetIsMiniPumpIncreasedTimeWork(_locationType, _pumpIndex, true);
      _controller->SetupPump(end);
    }
    Hide();
  }

  Ref<Button> _increase;

  Ref<MiniPumpController> _controller;
  LocationType _locationType = LocationType::NONE;
  int _pumpIndex = 0;
};

GUSHMORE_COMPONENT(IncreaseMiniPumpWorkDialog);

void OilDialogsContainer::ShowIncreaseMiniPumpDialog(const Ref<MiniPumpController>& controller,
                                                     LocationType locationType, int pumpIndex) {
  Open<IncreaseMiniPumpWorkDialog>(
      "dialogs/Events/increaseMiniPumpWorkDialog",
      [&](IncreaseMiniPumpWorkDialog& dialog) { dialog.Init(controller, locationType, pumpIndex); });
}

}  // namespace Korvane::Gushmore
