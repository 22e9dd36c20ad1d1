/*
 * Counts down from a start time and a duration against the UTC clock, so the time left is computed
 * afresh instead of being summed up from frames. `Update` gets the next value, writes it or
 * announces the end. Changing the time moves the start, and a large change is wound through on
 * screen instead of shown as a jump.
 */
#include "ui/timers/countdown_timer.h"

#include <algorithm>
#include <cstdlib>

#include "engine/text/localization.h"
#include "progression/bonuses/bonuses_utils.h"

namespace Korvane::Gushmore {
namespace {

constexpr Ticks kUpdateInterval = kTicksPerSecond / 10;
constexpr Ticks kMinRewindSpeed = 10 * kTicksPerMinute;
constexpr std::int64_t kMaxRewindSeconds = 50'000'000;

}  // namespace

GUSHMORE_COMPONENT(CountdownTimer);

void CountdownTimer::Declare(Fields& fields) {
  fields("timeFormatDays", _timeFormatDays)("timeFormatHours", _timeFormatHours);
  fields("timeFormatMinutes", _timeFormatMinutes);
}

void CountdownTimer::StartCountdown(Ticks startTime, Ticks duration) {
  _startTime = startTime;
  _duration = duration;
  _stopped = false;
  _inProgress = true;
  _rewindSpeed = 0;
  // Makes the first update write at once, and keeps it from winding on from the previous
  // countdown.
  _writtenTimeLeft.reset();
  Update();
}

void CountdownTimer::StopTimer() {
  StopCountdown();
  BonusesUtils::SetAuto(false);
}

// Positive ticks lengthen the wait. No winding is started here.
void CountdownTimer::AppendTicks(Ticks ticks) { _startTime = SaturatingAdd(_startTime, ticks); }

void CountdownTimer::ChangeTime(Ticks change, std::int64_t speedFactor) {
  // One second of winding for each whole 10 minutes of change. For -60 minutes at factor 1 that is
  // 6 seconds at -10 minutes a second; factor 2 halves the time. A change under 10 minutes gives
  // zero seconds and shows at once.
  const std::int64_t seconds = std::min(std::abs(change / kMinRewindSpeed), kMaxRewindSeconds);
  _rewindSpeed = seconds > 0 ? SaturatingMultiply(change, speedFactor) / seconds : 0;
  AppendTicks(change);
}

void CountdownTimer::ChangeStartTime(Ticks startTime) { ChangeTime(SaturatingSubtract(startTime, _startTime), 1); }

void CountdownTimer::Update() {
  if (!IsActive() || !_awake) return;
  _timeLeft = NextTimeLeft();
  if (_timeLeft <= 0) {
    // Cleared before the event, so a listener may start a new countdown without having it undone
    // here.
    _inProgress = false;
    ShowFinished();
    OnCountdownFinish.Invoke();
  } else if (!_writtenTimeLeft || std::abs(_timeLeft - *_writtenTimeLeft) >= kUpdateInterval) {
    Write(ShownTime());
    _writtenTimeLeft = _timeLeft;
  }
}

Ticks CountdownTimer::NextTimeLeft() {
  const Ticks real = SaturatingSubtract(SaturatingAdd(_startTime, _duration), Clock::UtcTicks());
  if (_rewindSpeed != 0 && _writtenTimeLeft) {
    // Winding goes on from the last written value, not from the real one, which has already
    // jumped.
    const Ticks wound = SaturatingAdd(*_writtenTimeLeft, Saturate(static_cast<double>(_rewindSpeed) * Time::Delta()));
    // Once the wound value reaches or passes the real one, winding ends and the real one is used.
    if (_rewindSpeed < 0 ? wound > real : wound < real) return wound;
  }
  _rewindSpeed = 0;
  return real;
}

// The scale changes only what is shown; the end is judged by the unscaled time.
Ticks CountdownTimer::ShownTime() const { return SaturatingMultiply(std::max<Ticks>(_timeLeft, 0), _displayTimeScale); }

CountdownTimer::Format CountdownTimer::FormatFor(Ticks shown) const {
  // The bounds are strict: exactly one day is shown as 24 hours, and exactly one hour as 60
  // minutes.
  if (shown > kTicksPerDay) return Format::Days;
  return shown > kTicksPerHour ? Format::Hours : Format::Minute;
}

void CountdownTimer::Write(Ticks shown) const {
  // These are totals, cut down to parts below. For 90061 seconds they are 25 hours and 1501
  // minutes, shown as 1 day, 1 hour, 1 minute and 1 second.
  const Ticks hours = shown / kTicksPerHour;
  const Ticks minutes = shown / kTicksPerMinute;
  const Ticks seconds = shown / kTicksPerSecond;
  switch (FormatFor(shown)) {
    case Format::Days:
      // A format with a word for days is a term.
      return Text()->SetText(
          Localization::Has(_timeFormatDays) ? Localization::Translate(_timeFormatDays) : _timeFormatDays, hours / 24,
          hours % 24, minutes % 60, seconds % 60);
    case Format::Hours:
      return Text()->SetText(_timeFormatHours, hours, minutes % 60, seconds % 60);
    case Format::Minute:
      return Text()->SetText(_timeFormatMinutes, minutes, seconds % 60);
  }
}

}  // namespace Korvane::Gushmore
