/*
 * Keeps actions in a map sorted by due time and, at each fixed step, runs those whose time has
 * passed. Scheduling and checking both read `Now`, which moves only forward.
 */
#include "core/scheduling/delayed_callback.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/numbers.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(DelayedCallback);

void DelayedCallback::Invoke(float delayInSeconds, Action action) {
  const Ticks delay = Saturate(std::round(std::max(delayInSeconds, 0.0F) * 1000.0) * kTicksPerMillisecond);
  const Ticks due = SaturatingAdd(Now(), delay);
  // The hint puts the entry before those with the same time; without it, it would go behind them.
  _callbacksQueue.emplace_hint(_callbacksQueue.lower_bound(due), due, std::move(action));
}

void DelayedCallback::FixedUpdate() {
  const Ticks now = Now();
  while (!_callbacksQueue.empty() && _callbacksQueue.begin()->first < now) {
    // Taken out before it is called, so the action may itself schedule or remove calls. One it
    // schedules with delay 0 is not earlier than `now` and waits for a later step.
    _callbacksQueue.extract(_callbacksQueue.begin()).mapped()();
  }
}

Ticks DelayedCallback::Now() {
  const Ticks clock = Clock::UtcTicks();
  // Adds only forward steps: clock readings of 100, 160, 130 and 150 add 60, 0 and 20 after the
  // first.
  _now = SaturatingAdd(_now, std::max<Ticks>(clock - std::exchange(_lastClock, clock), 0));
  // In whole milliseconds, so that calls made together with one delay fall due together.
  return _now - _now % kTicksPerMillisecond;
}

DelayedCallback::Queue::const_iterator DelayedCallback::Find(const Tracked* owner, MethodId method) const {
  return std::ranges::find_if(_callbacksQueue, [&](const auto& entry) { return entry.second.Calls(owner, method); });
}

}  // namespace Korvane::Gushmore
