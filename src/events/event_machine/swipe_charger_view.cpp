/*
 * Shows the charge of the machine as a bar beside a countdown. Init has to come first, because it
 * sets the full duration that the bar is measured against and hooks the end of the countdown.
 * Added seconds then lengthen a running countdown or start a new one, and Update redraws the bar
 * from the time left.
 */
#include "events/event_machine/swipe_charger_view.h"

#include "engine/animation/tween.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(SwipeChargerView);

void SwipeChargerView::Declare(Fields& fields) {
  fields("bar", _progressSprite)("timer", _progressTimer)("hint", _hint);
}

void SwipeChargerView::Init(std::int64_t fullDurationInSeconds) {
  _fullDuration = fullDurationInSeconds * kTicksPerSecond;
  _progressTimer->OnCountdownFinish.Add(this, &SwipeChargerView::DisableTimer);
  _progressTimer->GetObject()->SetAlpha(0);
  SetProgressView(0);
}

// The bar follows the countdown rather than play time, which stands still during a video or a pause.
void SwipeChargerView::Update() {
  if (!_progressTimer->IsActive()) return;
  // With a full duration of 3600 seconds and 900 left this gives 25, which GetValue turns into a
  // cut of 0.75.
  SetProgressView(100 * static_cast<float>(_progressTimer->TimeLeft()) / static_cast<float>(_fullDuration));
}

void SwipeChargerView::SetAutoChargingView(std::int64_t seconds) {
  const Ticks duration = Saturate(static_cast<float>(seconds) * kTicksPerSecond);
  if (_progressTimer->IsActive()) {
    _progressTimer->AppendTicks(duration);
  } else {
    EnableTimer(duration);
  }
}

void SwipeChargerView::EnableTimer(Ticks duration) {
  _hint->SetActive(false);
  FadeTimer(1);
  _progressTimer->StartCountdown(Clock::UtcTicks(), duration);
}

void SwipeChargerView::DisableTimer() {
  _hint->SetActive(true);
  FadeTimer(0);
  SetProgressView(0);
  // Listeners are told last, so a charge that one of them starts at once isn't undone by the
  // resets above.
  TimerFinished.Invoke();
}

// A fade still under way is killed first, or two tweens would pull the alpha opposite ways when
// the timer stops and restarts quickly.
void SwipeChargerView::FadeTimer(float alpha) {
  Tween::KillAll(_progressTimer->GetObject());
  Tween::Fade(_progressTimer->GetObject(), alpha, 1);
}

}  // namespace Korvane::Gushmore
