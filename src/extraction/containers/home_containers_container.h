#pragma once

#include <vector>

#include "extraction/containers/home_container.h"

namespace Korvane::Gushmore {

/// The catalogue of home barrels.
class HomeContainersContainer final {
 public:
  /// Throws `std::out_of_range` for `NONE`.
  static const HomeContainer& Get(HomeContainerType type);
  static const std::vector<HomeContainer>& GetAll();
  static double GetExtractionBonus(HomeContainerType type) { return Get(type).extractionMultiplier; }
  static double GetVolumeBonus(HomeContainerType type) { return Get(type).volumeMultiplier; }
};

}  // namespace Korvane::Gushmore
