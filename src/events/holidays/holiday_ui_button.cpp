/*
 * Gives an event button its action and its countdown, then moves a shine over its face in a loop,
 * where the end of one pass starts the next.
 */
#include "events/holidays/holiday_ui_button.h"

#include <utility>

#include "engine/animation/tween.h"
#include "engine/render/sprite_graphic.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(HolidayUIButton);

void HolidayUIButton::Declare(Fields& fields) {
  fields("duration", _duration)("delay", _delay)("button", _holidayButton)("timer", _timer);
}

void HolidayUIButton::Init(Action onClick, Ticks endTicks) {
  _holidayButton->OnClick.Add(std::move(onClick));
  _timer->StartCountdown(Clock::UtcTicks(), endTicks - Clock::UtcTicks());
  SetupShining();
}

void HolidayUIButton::SetupShining() {
  const Ref<SpriteGraphic> face = _holidayButton->Target();
  // Init and the end of a pass both lead here, so earlier tweens are dropped before a new one
  // drives the same face.
  Tween::KillAll(this);
  face->SetShineLocation(1);
  Tween::Value(1, 0, _duration, {this, [face](float location) { face->SetShineLocation(location); }})
      .Delay(_delay)
      .OnComplete(this, &HolidayUIButton::SetupShining);
}

}  // namespace Korvane::Gushmore
