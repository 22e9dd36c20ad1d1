#pragma once

#include "ui/counters/number_text.h"

namespace Korvane::Gushmore {

/// A counting number that shows whole values. Its target keeps the fraction.
class CounterText final : public NumberText {
 public:
  /// Takes the displayed value and how much it has changed.
  using ChangeHandler = Callback<double, double>;

  CounterText();

  void SetTargetValue(double target, bool animated, double changeSpeed = 0);
  /// Stops at 0.
  void ChangeTargetValue(double change, bool animated, double changeSpeed = 0);
  void ApplyTargetValueImmediately(double target) { JumpTo(target); }
  void SetChangeHandler(ChangeHandler onValueChanged) { _onValueChanged = std::move(onValueChanged); }

 private:
  double ToDisplayed(double value) const override;
  void OnDisplayedChanged(double change) override { _onValueChanged(DisplayedValue(), change); }

  ChangeHandler _onValueChanged;
};

}  // namespace Korvane::Gushmore
