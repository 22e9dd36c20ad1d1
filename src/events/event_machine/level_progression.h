#pragma once

#include <cstdint>
#include <vector>

#include "engine/content/data.h"
#include "engine/content/fields.h"

namespace Korvane::Gushmore {

/// The seconds of charge that the event machine holds in addition from a level on.
struct SwipeChargerMachineLevelInfo {
  void Declare(Fields& fields) { fields("level", level)("seconds", durationModifiersInSeconds); }

  int level = 0;
  std::int64_t durationModifiersInSeconds = 0;
};

/// What each level of the event machine costs and yields.
class SwipeChargerMachineEventLevelProgression final : public DataAsset {
 public:
  static const SwipeChargerMachineEventLevelProgression& Instance();

  void Declare(Fields& fields) override;

  /// The golden oil that it costs to reach this level.
  std::int64_t GetPrice(int level) const;
  /// The golden oil of one drop.
  std::int64_t GetExtraction(int level) const { return _extractionA + _extractionB * level; }
  std::int64_t GetAdditionalTimeInSeconds(int level) const;
  /// Null for a level without a record.
  const SwipeChargerMachineLevelInfo* GetInfoByLevel(int level) const;
  const std::vector<SwipeChargerMachineLevelInfo>& GetList() const { return _levels; }

 private:
  std::int64_t _priceA = 0;
  std::int64_t _priceB = 0;
  std::int64_t _priceC = 0;
  float _priceD = 1;
  std::int64_t _extractionA = 0;
  std::int64_t _extractionB = 0;
  std::vector<SwipeChargerMachineLevelInfo> _levels;
};

}  // namespace Korvane::Gushmore
