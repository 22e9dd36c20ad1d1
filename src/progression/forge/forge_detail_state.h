#pragma once

#include "engine/base/enum.h"

namespace Korvane::Gushmore {

/// How far the one job of the forge has come.
GUSHMORE_ENUM(ForgeDetailState, NONE, WAITING, IN_PROGRESS, COMPLETED)

}  // namespace Korvane::Gushmore
