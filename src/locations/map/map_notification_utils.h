#pragma once

#include "locations/table/location_type.h"

namespace Korvane::Gushmore {

/// Whether the player has been told that a location is within reach.
class MapNotificationUtils final {
 public:
  static bool NotificationShown(LocationType type);
  static void SetNotificationShown(LocationType type, bool shown);
};

}  // namespace Korvane::Gushmore
