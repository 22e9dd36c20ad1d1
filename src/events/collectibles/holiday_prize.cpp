/*
 * Setup shows the prize and stores its action; the first tap sets _clicked before running that
 * action, and Setup doesn't clear the flag.
 */
#include "events/collectibles/holiday_prize.h"

#include <utility>

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(HolidayPrize);

void HolidayPrize::Setup(HolidayType holidayType, const Sprite& sprite, Action onClick) {
  _renderer->SetSprite(sprite);
  SetActive(true);
  _holidayType = holidayType;
  _onClick = std::move(onClick);
}

void HolidayPrize::OnPointerClick(const PointerEvent&) {
  if (!std::exchange(_clicked, true)) _onClick();
}

}  // namespace Korvane::Gushmore
