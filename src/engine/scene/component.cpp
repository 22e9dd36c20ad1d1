/*
 * Drives a component's life from three facts: whether it has woken, whether it is enabled and
 * whether its object is active. Synchronise compares them with the last state and runs just the
 * hooks that the difference calls for.
 */
#include "engine/scene/component.h"

#include "engine/scene/guard.h"
#include "engine/scene/world.h"

namespace Korvane::Gushmore {

void Component::SetEnabled(bool enabled) {
  _enabled = enabled;
  Synchronise();
}

Job Component::StartRoutine(Routine routine) {
  if (!IsActive()) return {};
  _hasRoutines = true;
  return Scheduler::Start(this, std::move(routine));
}

void Component::StopAllRoutines() {
  if (std::exchange(_hasRoutines, false)) Scheduler::StopRoutines(this);
}

void Component::Synchronise() {
  if (!_awake && IsActive()) {
    _awake = true;
    Guard(this, [this] { Awake(); });
  }
  // Worked out after Awake, which may itself switch the component or its object off.
  const bool running = _awake && _enabled && IsActive();
  if (running == _running) return;
  _running = running;
  if (running && !_started) World::Instance().QueueStart(this);
  Guard(this, [this, running] { running ? OnEnable() : OnDisable(); });
}

}  // namespace Korvane::Gushmore
