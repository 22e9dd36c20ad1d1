/*
 * Rounds amounts by way of decimal text, so that binary noise does not tip a whole number over;
 * also draws random integers and finds points on a curve.
 */
#include "core/math/math_a.h"

#include <array>
#include <charconv>
#include <cmath>

#include "engine/base/numbers.h"
#include "engine/base/random.h"

namespace Korvane::Gushmore {
namespace {

constexpr int kDoubleDigits = 15;
constexpr int kFloatDigits = 7;

// Prints the value with this many digits and reads it back: 3.0000000000000004 at 15 digits
// becomes 3, so Ceil gives 3, not 4. Longer whole numbers are rounded too: 1234567890123456
// becomes 1234567890123460.
double ToSignificantDigits(double value, int digits) {
  std::array<char, 32> text{};
  const char* end =
      std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::general, digits).ptr;
  std::from_chars(text.data(), end, value);
  return value;
}

}  // namespace

std::int64_t MathA::Ceil(double value) { return Saturate(std::ceil(ToSignificantDigits(value, kDoubleDigits))); }

std::int64_t MathA::Ceil(float value) { return Saturate(std::ceil(ToSignificantDigits(value, kFloatDigits))); }

std::int64_t MathA::Floor(float value) { return Saturate(std::floor(ToSignificantDigits(value, kFloatDigits))); }

std::int64_t MathA::Random(std::int64_t min, std::int64_t max) {
  // Equal bounds leave nothing to draw from, as when ObusfactedLong stores 0.
  if (min == max) return min;
  const std::int64_t high = Gushmore::Random::Range(static_cast<int>(min >> 32), static_cast<int>(max >> 32));
  const std::int64_t low = Gushmore::Random::Range(static_cast<int>(min), static_cast<int>(max));
  return (high << 32) | low;
}

Vec2 MathA::Bezier3(Vec2 a, Vec2 b, Vec2 c, float t) {
  const float share = Clamp01(t);
  return Lerp(Lerp(a, b, share), Lerp(b, c, share), share);
}

}  // namespace Korvane::Gushmore
