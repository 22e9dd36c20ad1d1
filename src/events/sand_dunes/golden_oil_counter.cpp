/*
 * Names the message under which golden oil changes are broadcast and supplies the saved count as
 * the value, leaving the rest to CounterController.
 */
#include "events/holidays/holiday_utils.h"
#include "ui/counters/counter_controller.h"

namespace Korvane::Gushmore {

/// Shows the player's golden oil.
class GoldenOilCounter final : public CounterController {
 private:
  MessengerKeys GetMessageKey() const override { return MessengerKeys::GoldenOilValueChanged; }

  double GetCurrentValue() const override {
    return static_cast<double>(HolidayUtils::GetHolidayValueCount(HolidayType::BIG_OIL_EVENT));
  }
};

GUSHMORE_COMPONENT(GoldenOilCounter);

}  // namespace Korvane::Gushmore
