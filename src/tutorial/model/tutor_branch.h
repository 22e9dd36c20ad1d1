#pragma once

#include "engine/base/enum.h"

namespace Korvane::Gushmore {

/// The scenarios of the tutorial. The names are saved.
GUSHMORE_ENUM(TUTOR_BRANCH, MAIN, LABORATORY, MINE, JUNGLE, CASINO, SMITH)

}  // namespace Korvane::Gushmore
