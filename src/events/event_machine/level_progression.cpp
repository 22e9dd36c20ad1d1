/*
 * Works out the event machine's prices and extra charge time from one data record. Prices follow a
 * formula, while extra time is summed from a list.
 */
#include "events/event_machine/level_progression.h"

#include <algorithm>
#include <cmath>

#include "engine/base/numbers.h"
#include "engine/content/registry.h"

namespace Korvane::Gushmore {

GUSHMORE_DATA(SwipeChargerMachineEventLevelProgression);

const SwipeChargerMachineEventLevelProgression& SwipeChargerMachineEventLevelProgression::Instance() {
  return Data::Get<SwipeChargerMachineEventLevelProgression>("events/machine_levels");
}

void SwipeChargerMachineEventLevelProgression::Declare(Fields& fields) {
  fields("priceA", _priceA)("priceB", _priceB)("priceC", _priceC)("priceD", _priceD);
  fields("extractionA", _extractionA)("extractionB", _extractionB)("extraCharge", _levels);
}

std::int64_t SwipeChargerMachineEventLevelProgression::GetPrice(int level) const {
  // With A = 100, B = 10, C = 5 and D = 2, level 3 costs 100 + 30 + 5 * 9 = 175.
  return Saturate(static_cast<double>(_priceA + _priceB * level) +
                  static_cast<double>(_priceC) * std::pow(level, static_cast<double>(_priceD)));
}

std::int64_t SwipeChargerMachineEventLevelProgression::GetAdditionalTimeInSeconds(int level) const {
  std::int64_t seconds = 0;
  for (const SwipeChargerMachineLevelInfo& info : _levels) {
    // Records are increments and may stand in any order: 60 seconds at level 2 and 30 at level 5
    // give 60 at level 4 and 90 from level 5.
    if (info.level <= level) seconds += info.durationModifiersInSeconds;
  }
  return seconds;
}

const SwipeChargerMachineLevelInfo* SwipeChargerMachineEventLevelProgression::GetInfoByLevel(int level) const {
  const auto found = std::ranges::find(_levels, level, &SwipeChargerMachineLevelInfo::level);
  return found == _levels.end() ? nullptr : &*found;
}

}  // namespace Korvane::Gushmore
