#pragma once

#include <cmath>

#include "engine/base/geometry.h"

namespace Korvane::Gushmore {

/// The angle at which a drop, drawn with its round end down, flies round end first.
inline float DropHeading(Vec2 speed) { return std::atan2(speed.x, -speed.y) / kRadiansPerDegree; }

}  // namespace Korvane::Gushmore
