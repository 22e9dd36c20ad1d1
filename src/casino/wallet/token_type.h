#pragma once

#include "engine/base/enum.h"

namespace Korvane::Gushmore {

/// The currency of a bet; only silver tokens have a balance.
GUSHMORE_ENUM(TokenType, Silver, None, Ticket)

}  // namespace Korvane::Gushmore
