#include "core/math/obusfacted_long.h"

#include "core/math/math_a.h"

namespace Korvane::Gushmore {
namespace {

constexpr double kRandomShare = 0.9;

// The parts may overflow on their own; only their sum has to be right.
std::int64_t WrappingAdd(std::int64_t a, std::int64_t b) {
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
}

std::int64_t WrappingSubtract(std::int64_t a, std::int64_t b) {
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) - static_cast<std::uint64_t>(b));
}

}  // namespace

std::int64_t ObusfactedLong::Value() const { return WrappingAdd(_value1, _value2); }

void ObusfactedLong::SetValue(std::int64_t value) {
  const std::int64_t bound = MathA::Ceil(static_cast<double>(value) * kRandomShare);
  _value1 = value >= 0 ? MathA::Random(0, bound) : MathA::Random(bound, 0);
  _value2 = WrappingSubtract(value, _value1);
}

}  // namespace Korvane::Gushmore
