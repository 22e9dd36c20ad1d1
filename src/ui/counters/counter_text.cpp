/*
 * Chooses between counting to a target and jumping to it, and shows the number rounded down.
 */
#include "ui/counters/counter_text.h"

#include <algorithm>
#include <cmath>

namespace Korvane::Gushmore {
namespace {

constexpr double kLowestSpeed = 100;
constexpr double kSmallestCountedChange = 0.1F;

}  // namespace

GUSHMORE_COMPONENT(CounterText);

CounterText::CounterText() : NumberText(kLowestSpeed) {}

void CounterText::SetTargetValue(double target, bool animated, double changeSpeed) {
  if (animated && std::abs(target - DisplayedValue()) >= kSmallestCountedChange) {
    CountTo(target, changeSpeed);
  } else {
    JumpTo(target);
  }
}

void CounterText::ChangeTargetValue(double change, bool animated, double changeSpeed) {
  // Adds to the target, not to the number shown, so changes that arrive during a count add up. A
  // target of 3 changed by -5 becomes 0.
  SetTargetValue(std::max(0.0, TargetValue() + change), animated, changeSpeed);
}

double CounterText::ToDisplayed(double value) const { return std::floor(value); }

}  // namespace Korvane::Gushmore
