#include "core/math/obusfacted_long.h"

#include <random>

namespace Korvane::Gushmore {

void ObusfactedLong::SetValue(std::int64_t value) {
  // Not the game's `Random`: a catalogue is built once per process, and must not shift the draws of a seeded game.
  thread_local std::mt19937_64 parts{std::random_device()()};
  _value1 = parts();
  _value2 = static_cast<std::uint64_t>(value) - _value1;
}

}  // namespace Korvane::Gushmore
