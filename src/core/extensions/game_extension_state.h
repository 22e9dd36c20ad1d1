#pragma once

#include "engine/base/enum.h"

namespace Korvane::Gushmore {

/// Whether a feature is open. The numbers are saved.
// clang-format off
GUSHMORE_ENUM(GameExtensionState,
  NONE = -1,
  CLOSED = 0,
  OPEN = 1)
// clang-format on

}  // namespace Korvane::Gushmore
