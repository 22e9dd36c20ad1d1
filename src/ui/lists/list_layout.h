#pragma once

#include <vector>

#include "engine/base/enum.h"
#include "engine/base/geometry.h"

namespace Korvane::Gushmore {

/// Where the rows of a list go, worked out from their sizes alone.
struct ListLayout {
  GUSHMORE_NESTED_ENUM(Orientation, Horizontal, Vertical)
  /// Of a vertical grid's incomplete last line.
  GUSHMORE_NESTED_ENUM(Alignment, Left, Right, Middle)

  /// The rows' rectangles from the middle of the content's top (or left) edge, and the content's length.
  struct Result {
    std::vector<Rect> rows;
    float length = 0;
  };

  Result Arrange(const std::vector<Vec2>& sizes) const;
  bool IsVertical() const { return orientation == Orientation::Vertical; }

  Orientation orientation = Orientation::Vertical;
  Alignment alignment = Alignment::Middle;
  /// Rows side by side.
  int lineSize = 1;
  /// Before the first line and after the last.
  float scrollPadding = 0;
  Vec2 itemsPadding;
};

}  // namespace Korvane::Gushmore
