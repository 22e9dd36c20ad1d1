#pragma once

#include "engine/base/geometry.h"

namespace Korvane::Gushmore {

/// Where a tutorial arrow sits relative to the button that it points at.
struct ArrowData {
  /// In the local units of the pointer layer.
  Vec2 offset{};
  /// Mirrors the arrow on both axes.
  bool reverse = false;
};

}  // namespace Korvane::Gushmore
