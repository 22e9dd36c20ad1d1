/*
 * Holds the charger's duration and work speed, read from one data record, and turns unwatched
 * seconds into drops.
 */
#include "events/event_machine/swipe_charger_config.h"

#include "engine/base/numbers.h"
#include "engine/content/registry.h"

namespace Korvane::Gushmore {

GUSHMORE_DATA(SwipeChargerConfig);

const SwipeChargerConfig& SwipeChargerConfig::Instance() { return Data::Get<SwipeChargerConfig>("events/charger"); }

void SwipeChargerConfig::Declare(Fields& fields) {
  fields("autoChargingDurationInSeconds", _autoChargingDurationInSeconds)("workSpeedInSeconds", _workSpeedInSeconds);
}

std::int64_t SwipeChargerConfig::GetUnwatchedDrops(std::int64_t seconds) const {
  // At a work speed of 0.5, 9 seconds give (9 + 1) / (2 * 0.5) = 10 drops.
  return Saturate(static_cast<float>(seconds + 1) / (2 * _workSpeedInSeconds));
}

}  // namespace Korvane::Gushmore
