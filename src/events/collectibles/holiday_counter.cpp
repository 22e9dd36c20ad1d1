/*
 * Picks the first active holiday in the enum's order on start, then shows its icon and count and
 * follows later changes. The choice is made once, so a holiday that begins or ends afterwards
 * doesn't change what this counter shows.
 */
#include <algorithm>

#include "casino/prizes/prizes_icons.h"
#include "core/text/text_utils.h"
#include "engine/widgets/image.h"
#include "events/holidays/holiday_utils.h"
#include "ui/counters/counter_text.h"

namespace Korvane::Gushmore {

/// Shows the currency of whichever holiday is on, and hides when none is.
class HolidayCounter final : public Component {
 public:
  void Declare(Fields& fields) override { fields("icon", _icon)("count", _count); }

 private:
  void Start() override {
    const auto& holidays = EnumValues<HolidayType>();
    const auto running = std::ranges::find_if(holidays, HolidayUtils::IsHolidayActive);
    if (running == holidays.end()) return SetActive(false);
    _holiday = *running;
    _icon->SetSprite(PrizesIcons::Of(HolidayUtils::GetPrizeTypeByHolidayEvent(_holiday)));
    _count->SetCustomFormatter(TextUtils::FormatShort);
    ShowCount(false);
    // The listener ignores which holiday changed: a change to another one just shows this
    // holiday's count again. Only the first count, above, appears without animation.
    HolidayUtils::HolidayValueChanged().Add(this, [this](HolidayType) { ShowCount(true); });
  }

  void ShowCount(bool animated) {
    _count->SetTargetValue(static_cast<double>(HolidayUtils::GetHolidayValueCount(_holiday)), animated);
  }

  Ref<Image> _icon;
  Ref<CounterText> _count;
  HolidayType _holiday = HolidayType::NONE;
};

GUSHMORE_COMPONENT(HolidayCounter);

}  // namespace Korvane::Gushmore
