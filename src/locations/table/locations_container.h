#pragma once

#include <string_view>
#include <vector>

#include "locations/table/location.h"

namespace Korvane::Gushmore {

/// The table of locations.
class LocationsContainer final {
 public:
  /// Throws `std::out_of_range` for `NONE`.
  static const Location& Get(LocationType type);
  /// The first location with this container, or null.
  static const Location* Get(ContainerType containerType);
  /// The location that this scene shows, or null.
  static const Location* FindByScene(std::string_view sceneName);
  static const std::vector<Location>& GetAll();
};

}  // namespace Korvane::Gushmore
