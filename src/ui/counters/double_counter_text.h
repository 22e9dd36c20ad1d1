#pragma once

#include "ui/counters/number_text.h"

namespace Korvane::Gushmore {

/// A counting number that shows its fractions.
class DoubleCounterText final : public NumberText {
 public:
  void SetTargetValue(double target, bool animated);
  void ChangeTargetValue(double change, bool animated) { SetTargetValue(TargetValue() + change, animated); }
};

}  // namespace Korvane::Gushmore
