/*
 * Counts frame time down from a given number of seconds and writes the label only when the whole
 * second changes. Starting forgets the last written second, so the first frame writes afresh
 * unless it already reaches zero.
 */
#include "ui/timers/in_game_countdown_timer.h"

#include <utility>

#include "progression/bonuses/bonuses_utils.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(InGameCountdownTimer);

void InGameCountdownTimer::StartCountdown(double seconds) {
  _timeLeft = seconds;
  _counting = true;
  _writtenSeconds.reset();
}

void InGameCountdownTimer::StopCountdown() {
  _timeLeft = 0;
  _counting = false;
}

void InGameCountdownTimer::StopTimer() {
  StopCountdown();
  BonusesUtils::SetAuto(false);
}

void InGameCountdownTimer::Update() {
  if (!_counting) return;
  _timeLeft -= Time::Delta();
  if (_timeLeft > 0) return Write();
  Text()->SetText(_timeFormatMinutes, 0, 0);
  // Cleared before the event is raised, so that a listener which starts the countdown again is not
  // switched off afterwards.
  _counting = false;
  OnCountdownFinish.Invoke();
}

void InGameCountdownTimer::Write() {
  const std::int64_t wholeSeconds = Saturate(_timeLeft);
  if (std::exchange(_writtenSeconds, wholeSeconds) == wholeSeconds) return;
  const std::int64_t shown = Saturate(_timeLeft * static_cast<double>(_displayTimeScale));
  if (shown >= 3600) {
    Text()->SetText("{0:00}:{1:00}:{2:00}", shown / 3600, shown / 60 % 60, shown % 60);
  } else {
    Text()->SetText("{0:00}: {1:00}", shown / 60, shown % 60);
  }
}

}  // namespace Korvane::Gushmore
