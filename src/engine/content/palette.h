#pragma once

#include <optional>
#include <string_view>

#include "engine/base/geometry.h"

namespace Korvane::Gushmore {

/// "#rrggbb", "#rrggbbaa", or a name from `data/palette.xml` with an optional alpha, as in "ink/0.5".
std::optional<Color> ParseColor(std::string_view text);

}  // namespace Korvane::Gushmore
