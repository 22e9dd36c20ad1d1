/*
 * Draws from one 64-bit Mersenne Twister kept in `Statics` and maps it to ranges with plain
 * arithmetic.
 */
#include "engine/base/random.h"

#include <random>

#include "engine/base/statics.h"

namespace Korvane::Gushmore {
namespace {

constexpr std::uint64_t kFloatSteps = 1 << 24;

// The standard distributions differ between libraries, so only the generator itself is used.
struct RandomState {
  std::mt19937_64 generator;
};

// `count` must not be 0; both callers pass at least 1.
std::uint64_t Draw(std::uint64_t count) { return Statics::Get<RandomState>().generator() % count; }

}  // namespace

void Random::Seed(std::uint64_t seed) { Statics::Get<RandomState>().generator.seed(seed); }

int Random::Range(int min, int end) {
  if (end <= min) return min;
  // Widened to 64 bits, as the span from a negative `min` to a large `end` can exceed an int.
  return static_cast<int>(min + static_cast<std::int64_t>(Draw(std::int64_t{end} - min)));
}

float Random::Range(float min, float max) {
  // One more outcome than steps, so that a share of exactly 1 can come up.
  const double share = static_cast<double>(Draw(kFloatSteps + 1)) / kFloatSteps;
  return static_cast<float>(min + (static_cast<double>(max) - min) * share);
}

Vec2 Random::InsideUnitCircle() {
  const Vec2 direction = Vec2::FromDegrees(Range(0.0F, 360.0F));
  // The square root spreads points evenly over the area; a plain share would crowd the centre.
  return direction * std::sqrt(Value());
}

}  // namespace Korvane::Gushmore
