/*
 * Turns presses into HeldChanged, unless the active machine's multiplier is 1, and clicks into
 * Switched, on the AUTO machine alone.
 */
#include "extraction/machine_views/click_detector.h"

#include "extraction/machines/machine_utils.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(ClickDetector);

void ClickDetector::ShowOn(bool on) {
  _on->SetActive(on);
  _off->SetActive(!on);
}

void ClickDetector::Hold(bool held) {
  if (MachineUtils::GetActiveMachine().dropMultiplier == 1) return;
  ShowOn(held);
  HeldChanged.Invoke(held);
}

void ClickDetector::OnPointerClick(const PointerEvent&) {
  if (MachineUtils::GetActiveMachineType() != MachineType::AUTO) return;
  // ShowOn changes the look without touching this flag.
  _isActive = !_isActive;
  ShowOn(_isActive);
  Switched.Invoke(_isActive);
}

}  // namespace Korvane::Gushmore
