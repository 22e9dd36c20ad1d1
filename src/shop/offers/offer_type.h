#pragma once

#include "engine/base/enum.h"

namespace Korvane::Gushmore {

/// The timed offers. Each name is the save key of the offer's end.
GUSHMORE_ENUM(OfferType, VIP_OFFER, NEW_PLAYERS_OFFER)

}  // namespace Korvane::Gushmore
