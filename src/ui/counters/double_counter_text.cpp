/*
 * Animates even the smallest change, and passes speed 0 so that the minimum speed applies.
 */
#include "ui/counters/double_counter_text.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(DoubleCounterText);

void DoubleCounterText::SetTargetValue(double target, bool animated) {
  if (animated && target != DisplayedValue()) {
    CountTo(target, 0);
  } else {
    JumpTo(target);
  }
}

}  // namespace Korvane::Gushmore
