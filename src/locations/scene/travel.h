#pragma once

#include "locations/table/location_type.h"

namespace Korvane::Gushmore {

/// Takes the player to a location. Every button that leaves home uses this, so that the prizes lying there are kept.
void TravelTo(LocationType destination);

}  // namespace Korvane::Gushmore
