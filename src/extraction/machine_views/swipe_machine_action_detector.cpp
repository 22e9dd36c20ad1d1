/*
 * Announces a new hold: TouchedEvent comes before the base class raises ControlChanged, and the
 * broadcast comes after it.
 */
#include "extraction/machine_views/swipe_machine_action_detector.h"

#include "core/messaging/messenger.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(SwipeMachineActionDetector);

void SwipeMachineActionDetector::OnPointerDown(const PointerEvent& event) {
  // The base class has the same check, but without this one a second finger would still be
  // announced.
  if (Touched()) return;
  TouchedEvent.Invoke();
  LeverDetector::OnPointerDown(event);
  Messenger::Broadcast(MessengerKeys::PUMP_INERACTED);
}

}  // namespace Korvane::Gushmore
