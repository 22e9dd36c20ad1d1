#pragma once

#include "engine/base/enum.h"

namespace Korvane::Gushmore {

/// How far a research has come.
GUSHMORE_ENUM(ResearchState, NONE, BLOCKED, UNLOCKED, IN_RESEARCH, COMPLETED)

}  // namespace Korvane::Gushmore
