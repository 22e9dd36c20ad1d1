#pragma once

#include <string_view>

#include "extraction/containers/home_containers_container.h"

namespace Korvane::Gushmore {

/// Which barrels the player owns, and which one stands at home.
class HomeContainerUtils final {
 public:
  static HomeContainerType GetActiveHomeContainerType();
  static const HomeContainer& GetActiveHomeContainer();
  /// Ownership is the caller's to check.
  static void SetActiveHomeContainer(HomeContainerType type);
  static void SetActiveHomeContainer(const HomeContainer& container) { SetActiveHomeContainer(container.type); }

  static bool IsHomeContainerOwned(HomeContainerType type);
  static bool IsHomeContainerOwned(const HomeContainer& container) { return IsHomeContainerOwned(container.type); }
  /// By member name in any case; throws `std::invalid_argument` for another text.
  static bool IsHomeContainerOwned(std::string_view name);
  static void SetHomeContainerOwned(HomeContainerType type, bool purchased);
  static void SetHomeContainerOwned(const HomeContainer& container, bool purchased) {
    SetHomeContainerOwned(container.type, purchased);
  }

  static double GetExtractionBonus(HomeContainerType type) { return HomeContainersContainer::GetExtractionBonus(type); }
  static double GetVolumeBonus(HomeContainerType type) { return HomeContainersContainer::GetVolumeBonus(type); }

  /// Takes away the barrels that cost money; the active one stays in use.
  static void ClearState();
};

}  // namespace Korvane::Gushmore
