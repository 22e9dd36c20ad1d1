/*
 * Follows one finger from press to release and reports its hold and its progress as events.
 */
#include "extraction/machine_views/lever_detector.h"

#include "engine/input/input.h"

namespace Korvane::Gushmore {

float LeverDetector::CalculateProgress() const { return ProgressAt(Input::PointerPosition().y); }

void LeverDetector::OnPointerDown(const PointerEvent& event) {
  if (Touched()) return;
  _touchPointer = event.id;
  // Stored before the event, because listeners call SetProgress, which shifts this height.
  _yTouchPoint = event.position.y;
  ControlChanged.Invoke(true);
}

void LeverDetector::OnDrag(const PointerEvent& event) { ProgressChanged.Invoke(ProgressAt(event.position.y)); }

void LeverDetector::OnPointerUp(const PointerEvent& event) {
  // Another finger's lifting must not end the owner's stroke.
  if (event.id != _touchPointer) return;
  _touchPointer = kNoPointer;
  ControlChanged.Invoke(false);
}

}  // namespace Korvane::Gushmore
