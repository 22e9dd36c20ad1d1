#include "events/christmas/christmas_utils.h"
#include "ui/counters/counter_controller.h"

namespace Korvane::Gushmore {

/// The counter of the toys from gifts, shown only during their Christmas.
class CristmasCounterController final : public CounterController {
 private:
  void Start() override {
    if (!ChristmasUtils::IsActiveChristmas()) SetActive(false);
  }

  MessengerKeys GetMessageKey() const override { return MessengerKeys::CHANGE_CHRISTMAS_COUNT; }
  double GetCurrentValue() const override { return static_cast<double>(ChristmasUtils::GetGiftsCount()); }

  /// The number waits for the toy that is flying to it.
  void OnMoneyCountChanged(const Bundle& bundle) override {
    Invoke(bundle.Get<float>(MessengerKeys::DELAY_VALUE),
           [this, change = bundle.Get<double>(MessengerKeys::CHANGE_VALUE)] {
             Counter().ChangeTargetValue(change, false);
           });
  }
};

GUSHMORE_COMPONENT(CristmasCounterController);

}  // namespace Korvane::Gushmore
