#pragma once

#include <cstdint>
#include <map>

#include "engine/scene/component.h"
#include "extraction/containers/container_type.h"

namespace Korvane::Gushmore {

/// Fills every location's container, once a second and for the time away, and pays out what is collected.
class ContainerExtractionController final : public Component {
 public:
  struct Collected {
    double oil = 0;
    /// A full home barrel of a lucky kind had a ruby in it, which the scene is to drop.
    bool ruby = false;
  };

  /// Reads the rates and volumes from the saved game again.
  void GetDatas();

  /// Reports a tap on the container; true when it holds something to collect.
  bool TryCollectContainer(ContainerType type) const;
  /// Empties the container into the wallet. A `multiplier` of 2 stands for a watched video, which triples the oil.
  Collected Collect(ContainerType type, std::int64_t multiplier);

  std::int64_t GetContainerFilling(ContainerType type) const;
  /// With the home barrel's factor.
  std::int64_t GetContainerVolume(ContainerType type) const { return _containers.at(type).volume; }
  /// As of the last tick.
  bool HasAtLeastOneFull() const { return _hasFull; }
  /// Until the next container is full; 0 when none will be within a day.
  std::int64_t GetMinSecondsToFill() const;

 private:
  struct ContainerExtractionData {
    std::int64_t extraction = 0;
    std::int64_t volume = 0;
  };

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  Routine FillEverySecond();
  void OnSaveReplaced();
  void SetLeaveTime();
  void CheckForAfkExtraction();

  std::map<ContainerType, ContainerExtractionData> _containers;
  bool _hasFull = false;
  /// The saved leave times stand for an absence that has not been paid yet.
  bool _away = true;
};

}  // namespace Korvane::Gushmore
