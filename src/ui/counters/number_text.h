#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace Korvane::Gushmore {

/// Counts the number in its object's `LocalizedText` up or down to a target.
class NumberText : public Component {
 public:
  /// Captures values only.
  using CustomFormatter = std::function<std::string(double)>;

  void Declare(Fields& fields) override;

  double TargetValue() const { return _targetValue; }
  double DisplayedValue() const { return _displayedValue; }
  /// The longest that a count takes.
  void SetDuration(float seconds) { _duration = seconds; }

  // A new format shows with the next value. None is translated: pass translated text, with "{0}" for the number.
  void SetFormatString(std::string format);
  void SetFormatStringKey(std::string format) { SetFormatString(std::move(format)); }
  void SetCustomFormatter(CustomFormatter formatter) { _formatter = std::move(formatter); }
  void SetCustomFormatter(std::string format, CustomFormatter formatter);

  /// Runs once for each target that is reached.
  void SetCompleteHandler(Action onComplete) { _onComplete = std::move(onComplete); }

 protected:
  explicit NumberText(double lowestSpeed = 0) : _lowestSpeed(lowestSpeed) {}

  void JumpTo(double target);
  /// At `speed` a second (the minimum speed if that is not positive), or faster to be in time.
  void CountTo(double target, double speed);

 private:
  virtual double ToDisplayed(double value) const { return value; }
  virtual void OnDisplayedChanged(double /*change*/) {}

  void Update() override;
  void Show();

  /// What content cannot set the minimum speed below.
  double _lowestSpeed;
  double _minChangeSpeed = 20;
  double _duration = 1;
  CustomFormatter _formatter;
  Action _onComplete;

  double _targetValue = 0;
  /// Kept apart from the value, to which a small step would add nothing once it is huge.
  double _remaining = 0;
  double _changeSpeed = 0;
  double _displayedValue = 0;
  bool _counting = false;
};

}  // namespace Korvane::Gushmore
