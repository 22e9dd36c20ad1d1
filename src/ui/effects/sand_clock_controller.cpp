/*
 * Shares one value between two fills: at 0.3 the upper is 0.7 full, the lower 0.3.
 */
#include "ui/effects/sand_clock_controller.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(SandClockController);

void SandClockController::SetPercent(float percent) {
  _percent = percent;
  _upperSand->SetFillAmount(1 - percent);
  _lowerSand->SetFillAmount(percent);
}

}  // namespace Korvane::Gushmore
