#pragma once

#include <optional>
#include <string_view>

#include "engine/base/geometry.h"

namespace Korvane::Gushmore {

/// The part of a surface that the game is drawn in, in pixels from the top left; the rest is letterboxing.
Rect FitViewport(Vec2 surface);

/// Reads "720x1280"; none unless both sides are whole numbers of a sensible size.
std::optional<Vec2> ParsePixelSize(std::string_view text);

}  // namespace Korvane::Gushmore
