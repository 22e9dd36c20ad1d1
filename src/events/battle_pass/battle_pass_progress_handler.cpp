/*
 * Compares the saved progress of a holiday's pass with a fixed ladder. Enrolling a level takes
 * nothing off the progress, so the thresholds are running totals and not the cost of single
 * levels.
 */
#include "events/battle_pass/battle_pass_progress_handler.h"

#include <algorithm>

#include "events/battle_pass/battle_pass_utils.h"

namespace Korvane::Gushmore {
namespace {

// clang-format off
constexpr std::int64_t kBigOilEventThresholds[] = {
  50,         1'000,       15'000,      50'000,      100'000,     250'000,     500'000,
  1'000'000,  2'500'000,   5'000'000,   10'000'000,  20'000'000,  40'000'000,  60'000'000,
  80'000'000, 100'000'000, 140'000'000, 180'000'000, 200'000'000, 250'000'000, 300'000'000,
};
// clang-format on
static_assert(std::size(kBigOilEventThresholds) == BattlePassUtils::kLevelCount);

}  // namespace

std::int64_t BattlePassProgressHandler::GetProgressForNextLevel(int level) const {
  // The number of levels enrolled is the index of the next threshold: with 2 enrolled, index 2
  // gives 15'000, the total for level 3. With all 21 enrolled, the clamp keeps the index at 20.
  return _thresholds[std::clamp(level, 0, static_cast<int>(_thresholds.size()) - 1)];
}

std::int64_t BattlePassProgressHandler::CalculateCurrentProgress() const {
  return BattlePassUtils::GetBattlePassProgressValue(_holidayType);
}

void BattlePassProgressHandler::EnrollNewLevel(const Action& onEnrollingComplete) const {
  BattlePassUtils::AppendBattlePassLevel(_holidayType);
  onEnrollingComplete();
}

BigOilEventBattlePassProgress::BigOilEventBattlePassProgress()
    : BattlePassProgressHandler(HolidayType::BIG_OIL_EVENT, kBigOilEventThresholds) {}

}  // namespace Korvane::Gushmore
