#pragma once

#include "engine/base/enum.h"

namespace Korvane::Gushmore {

/// Where the wheel of fortune was opened.
GUSHMORE_ENUM(WheelPlace, Daily, Map, Casino)

}  // namespace Korvane::Gushmore
