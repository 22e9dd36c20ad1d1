#pragma once

#include <cstdint>
#include <span>

#include "engine/base/callback.h"
#include "events/holidays/holiday_type.h"

namespace Korvane::Gushmore {

/// Compares the saved progress of a holiday's pass with the thresholds of its levels.
class BattlePassProgressHandler {
 public:
  /// The total progress that enrolls each level.
  std::span<const std::int64_t> GetProgression() const { return _thresholds; }
  /// What it takes to go on from `level` levels enrolled; the last threshold once there is no next level.
  std::int64_t GetProgressForNextLevel(int level) const;
  /// Whether the progress meets that threshold; the caller stops at the last level.
  bool CanAppendLevel(int level) const { return CalculateCurrentProgress() >= GetProgressForNextLevel(level); }
  std::int64_t CalculateCurrentProgress() const;
  void EnrollNewLevel(const Action& onEnrollingComplete = {}) const;

 protected:
  /// The thresholds must be static.
  BattlePassProgressHandler(HolidayType holidayType, std::span<const std::int64_t> thresholds)
      : _holidayType(holidayType), _thresholds(thresholds) {}

 private:
  HolidayType _holidayType;
  std::span<const std::int64_t> _thresholds;
};

/// The ladder of the big oil event's pass.
class BigOilEventBattlePassProgress final : public BattlePassProgressHandler {
 public:
  BigOilEventBattlePassProgress();
};

}  // namespace Korvane::Gushmore
