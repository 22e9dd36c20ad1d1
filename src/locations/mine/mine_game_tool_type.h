#pragma once

#include "engine/base/enum.h"

namespace Korvane::Gushmore {

/// The digging tools; `DYNAMITE` is the small one. Names are saved.
GUSHMORE_ENUM(MineGameToolType, NONE, PICK, DYNAMITE, DYNAMITE_BIG)

}  // namespace Korvane::Gushmore
