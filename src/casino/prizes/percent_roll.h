#pragma once

#include "engine/base/random.h"

namespace Korvane::Gushmore {

/// One of the 101 whole numbers from 0 to 100.
inline int RollPercent() { return Random::Range(0, 101); }

}  // namespace Korvane::Gushmore
