#pragma once

#include <cstdint>

#include "engine/base/clock.h"
#include "extraction/containers/container.h"
#include "extraction/upgrades/location_upgrade.h"

namespace Korvane::Gushmore {

/// The oil held in each location's container, and the container's rate and volume before the home barrel's factors.
class ContainerUtils final {
 public:
  static std::int64_t GetContainerFilling(ContainerType type);
  /// Changes the filling within 0 and `volume`, announces a real change, and returns the new filling.
  static std::int64_t ChangeContainerProductsCount(ContainerType type, std::int64_t changeCount, std::int64_t volume);

  /// When the game was last left or the filling last changed, whichever is later; 0 when neither has happened.
  static Ticks GetContainerStartTime(ContainerType type);
  /// A negative time stands for now.
  static void SetContainerStartTime(ContainerType type, Ticks time);
  /// How long ago the game was left.
  static Ticks GetLeaveTime(ContainerType type);
  static std::int64_t GetLeaveExtraction(ContainerType type);
  /// Until the container is full while the game is away; 0 for one that is full or does not fill.
  static std::int64_t SecondsToFill(ContainerType type);
  /// What the container holds while the game is away: the home barrel's volume factor counts, in single precision.
  static std::int64_t GetAwayVolume(ContainerType type);

  /// Oil per second.
  static std::int64_t GetContainerExtraction(const LocationUpgradeCounts& upgrades);
  static std::int64_t GetContainerExtraction(ContainerType type);
  static std::int64_t GetContainerExtractionForUpgrade(const LocationUpgrade& upgrade, std::int64_t count);
  static std::int64_t GetContainerExtractionForUpgrade(LocationUpgradeType type, std::int64_t count);

  static std::int64_t GetContainerVolume(const LocationUpgradeCounts& upgrades);
  static std::int64_t GetContainerVolume(ContainerType type);
  static std::int64_t GetContainerVolume(Container container) { return GetContainerVolume(container.containerType); }
  static std::int64_t GetContainerVolumeForUpgrade(const LocationUpgrade& upgrade, std::int64_t count);
  static std::int64_t GetContainerVolumeForUpgrade(LocationUpgradeType type, std::int64_t count);

  /// The active barrel's factors at home, 1 elsewhere.
  static double GetExtractionBonus(ContainerType type);
  static double GetVolumeBonus(ContainerType type);
};

}  // namespace Korvane::Gushmore
