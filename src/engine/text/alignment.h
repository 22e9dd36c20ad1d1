#pragma once

#include "engine/base/enum.h"
#include "engine/base/geometry.h"

namespace Korvane::Gushmore {

GUSHMORE_ENUM(Align, Left, Centre, Right)
GUSHMORE_ENUM(VerticalAlign, Top, Middle, Bottom)

/// 0 for left or bottom, 1 for right or top.
constexpr Vec2 AlignmentShare(Align align, VerticalAlign valign) {
  return {static_cast<float>(align) / 2, 1 - static_cast<float>(valign) / 2};
}

}  // namespace Korvane::Gushmore
