#pragma once

#include "engine/base/enum.h"

namespace Korvane::Gushmore {

/// At most one step of a subbranch is offered at a time.
// clang-format off
GUSHMORE_ENUM(TUTOR_SUBBRANCH,
  NONE, MAIN_SUBBRANCH, LABORATORY_SUBBRANCH, MINE_SUBBRANCH, JUNGLE_SUBBRANCH, CASINO_SUBBRANCH, SMITH_SUBBRANCH)
// clang-format on

}  // namespace Korvane::Gushmore
