#pragma once

#include <cstdint>

#include "engine/content/data.h"
#include "engine/content/fields.h"

namespace Korvane::Gushmore {

/// How long a charge of the event machine lasts, and how fast the machine works on it.
class SwipeChargerConfig final : public DataAsset {
 public:
  static const SwipeChargerConfig& Instance();

  void Declare(Fields& fields) override;

  std::int64_t AutoChargingDurationInSeconds() const { return _autoChargingDurationInSeconds; }
  /// Half a stroke; a whole one makes a drop.
  float WorkSpeedInSeconds() const { return _workSpeedInSeconds; }
  /// The drops that are credited for so many seconds of work that nobody watched.
  std::int64_t GetUnwatchedDrops(std::int64_t seconds) const;

 private:
  std::int64_t _autoChargingDurationInSeconds = 0;
  float _workSpeedInSeconds = 1;
};

}  // namespace Korvane::Gushmore
