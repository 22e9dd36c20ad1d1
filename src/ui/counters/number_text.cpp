/*
 * Moves a shown number to its target. The number is the target less what remains, so a count ends
 * exactly on the target. JumpTo leaves nothing remaining and shows at once, while CountTo leaves
 * the steps to Update.
 */
#include "ui/counters/number_text.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "ui/text/localized_text.h"

namespace Korvane::Gushmore {

void NumberText::Declare(Fields& fields) { fields("duration", _duration)("minChangeSpeed", _minChangeSpeed); }

void NumberText::SetFormatString(std::string format) {
  _formatter = [format = std::move(format)](double value) { return Format(format, value); };
}

void NumberText::SetCustomFormatter(std::string format, CustomFormatter formatter) {
  _formatter = [format = std::move(format), formatter = std::move(formatter)](double value) {
    return Format(format, formatter(value));
  };
}

void NumberText::JumpTo(double target) {
  _targetValue = target;
  _remaining = 0;
  _counting = true;
  Show();
}

void NumberText::CountTo(double target, double speed) {
  // Goes on from the present number: with 30 left to 100, a new target of 150 leaves 80.
  _remaining += target - _targetValue;
  _targetValue = target;
  _counting = true;
  const double slowest = speed > 0 ? speed : std::max(_minChangeSpeed, _lowestSpeed);
  _changeSpeed = std::max(slowest, std::abs(_remaining) / _duration);
}

void NumberText::Update() {
  if (!_counting) return;
  const double step = _changeSpeed * Time::Delta();
  // The last step is cut to what is left, so Show can test for exactly 0.
  _remaining = std::abs(_remaining) > step ? _remaining - std::copysign(step, _remaining) : 0;
  Show();
}

void NumberText::Show() {
  const double before = std::exchange(_displayedValue, ToDisplayed(_targetValue - _remaining));
  Get<LocalizedText>()->SetExactText(_formatter ? _formatter(_displayedValue) : ToText(_displayedValue));
  if (_displayedValue != before) OnDisplayedChanged(_displayedValue - before);
  // Counting is switched off before the handler runs, so the handler can start a new count.
  if (_remaining == 0 && std::exchange(_counting, false)) _onComplete();
}

}  // namespace Korvane::Gushmore
