#pragma once

#include <map>

#include "core/boot/boot_service.h"
#include "engine/base/clock.h"

namespace Korvane::Gushmore {

/// Runs actions after a delay on the device clock, so that a wait also passes while the game is in the background.
///
/// Nothing runs at time scale 0. Of actions due at the same instant, the one scheduled last runs first.
class DelayedCallback final : public BootService<DelayedCallback> {
 public:
  /// `Context::DelayedCallback().Invoke(2, {this, &Lamp::Blink});`
  void Invoke(float delayInSeconds, Action action);

  template <class Method>
  bool Contains(const Tracked* owner, Method method) const {
    return Find(owner, MethodId(method)) != _callbacksQueue.end();
  }

  /// Removes the earliest such call; false when there is none.
  template <class Method>
  bool Remove(const Tracked* owner, Method method) {
    const auto entry = Find(owner, MethodId(method));
    if (entry == _callbacksQueue.end()) return false;
    _callbacksQueue.erase(entry);
    return true;
  }

 private:
  using Queue = std::multimap<Ticks, Action>;

  void FixedUpdate() override;
  /// The device clock in whole milliseconds, except that it stands still when that is set back: no wait may grow by it.
  Ticks Now();
  Queue::const_iterator Find(const Tracked* owner, MethodId method) const;

  Queue _callbacksQueue;
  Ticks _lastClock = 0;
  Ticks _now = 0;
};

}  // namespace Korvane::Gushmore
