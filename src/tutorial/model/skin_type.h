#pragma once

#include "engine/base/enum.h"

namespace Korvane::Gushmore {

/// The speaking characters of the tutorial.
GUSHMORE_ENUM(SkinType, NONE = -1, HOME = 1, BANK, PROFFESSOR, SHEIH, ROBOT, SMITH, JUNGLE_MAN, MINE_MAN)

}  // namespace Korvane::Gushmore
