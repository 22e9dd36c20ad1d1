/*
 * Simulates whole days of play by rules alone, without a scene, to hold the length of the pass
 * within bounds. Oil earned by charging is spent on levels at once, which raises what the next
 * charge brings.
 */
#include "events/battle_pass/battle_pass_progress_handler.h"
#include "events/battle_pass/battle_pass_utils.h"
#include "events/event_machine/sand_dunes_utils.h"
#include "events/event_machine/swipe_charger_config.h"
#include "events/sand_dunes/golden_oil_utils.h"
#include "support/rules_test.h"

namespace Korvane::Gushmore {
namespace {

class LevelCurveTest : public RulesTest {
 protected:
  /// A player who only charges the battery and buys what levels there is oil for: no swipes, pumps, skips or videos.
  static int DaysToFinishThePass(int chargedHoursADay) {
    const std::int64_t charge = SwipeChargerConfig::Instance().AutoChargingDurationInSeconds();
    int days = 0;
    // The pass is finished as soon as the step out of its last but one level is possible.
    for (; !BigOilEventBattlePassProgress().CanAppendLevel(BattlePassUtils::kLevelCount - 1); ++days) {
      // A charge begun within the day's hours counts in full, so the last one may run past them.
      for (std::int64_t seconds = 0; seconds < chargedHoursADay * 3600; seconds += charge) {
        GoldenOilUtils::CreditOffline(GoldenOilUtils::GetOfflineExtraction(charge));
        while (SandDunesUtils::CanUpgrade()) SandDunesUtils::TryUpgrade();
      }
    }
    RecordProperty("days", days);
    return days;
  }
};

TEST_F(LevelCurveTest, FourHoursADayFinishThePassLateInTheEvent) {
  const int days = DaysToFinishThePass(4);
  EXPECT_GE(days, 17);
  EXPECT_LE(days, 21);
  EXPECT_TRUE(SandDunesUtils::IsMaxLevel());
}

TEST_F(LevelCurveTest, ThreeHoursADayFallShort) { EXPECT_GT(DaysToFinishThePass(3), 21); }

}  // namespace
}  // namespace Korvane::Gushmore
