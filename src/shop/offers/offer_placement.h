#pragma once

#include "engine/base/enum.h"

namespace Korvane::Gushmore {

/// How an offer's dialog was opened: by itself, or from its icon.
GUSHMORE_ENUM(OfferPlacement, WINDOW, ICON)

}  // namespace Korvane::Gushmore
