#pragma once

#include "engine/base/enum.h"

namespace Korvane::Gushmore {

/// How far a location is from being entered.
GUSHMORE_ENUM(LocationState, NONE, HIDDEN, WAIT_FOR_PURCHASE, UNLOCKING, OPENED)

}  // namespace Korvane::Gushmore
