/*
 * Checks the stored rules of the battle pass without its dialog: progress adds up, levels follow
 * from thresholds, and a prize needs a reached level, the right track and no earlier claim. Some
 * checks read or write the store by its literal keys, so renaming a key would lose saved progress
 * and fail here.
 */
#include "events/battle_pass/battle_pass_utils.h"
#include "core/premium/prem_purchase_utils.h"
#include "events/battle_pass/battle_pass_progress_handler.h"
#include "support/rules_test.h"

namespace Korvane::Gushmore {
namespace {

using enum BattlePassItemRewardType;
using BattlePassUtilsTest = RulesTest;

constexpr HolidayType kEvent = HolidayType::BIG_OIL_EVENT;

TEST_F(BattlePassUtilsTest, ProgressEnrollsEveryLevelWhoseThresholdItMeets) {
  const BigOilEventBattlePassProgress pass;
  const auto& messages = Record(MessengerKeys::BattlePassGoldenOilValueChanged);
  // The gains add up: 49 is one short of the first threshold, 1 more reaches 50, and 999,950 makes
  // 1,000,000, which is enough for level 8.
  for (const auto& [gain, level] : {std::pair(49, 0), {1, 1}, {999'950, 8}}) {
    BattlePassUtils::AppendBattlePassProgressValue(kEvent, gain);
    while (pass.CanAppendLevel(BattlePassUtils::GetBattlePassLevel(kEvent))) pass.EnrollNewLevel();
    EXPECT_EQ(BattlePassUtils::GetBattlePassLevel(kEvent), level);
    EXPECT_EQ(messages.back().Get<double>(MessengerKeys::CHANGE_VALUE), gain);
  }
  // Level 40 is past the last level, 21, and still gets a threshold.
  EXPECT_EQ(pass.GetProgressForNextLevel(40), 300'000'000);
}

TEST_F(BattlePassUtilsTest, ADamagedLevelStaysOnTheLadder) {
  Store().SetLong("BattlePassUtils.[LevelKey]_BIG_OIL_EVENT", INT64_MAX);
  EXPECT_EQ(BattlePassUtils::GetBattlePassLevel(kEvent), 21);
  // A negative level counts as 0, so adding one gives 1.
  BattlePassUtils::SetBattlePassLevel(kEvent, -3);
  EXPECT_EQ(BattlePassUtils::AppendBattlePassLevel(kEvent), 1);
}

TEST_F(BattlePassUtilsTest, AReachedPrizeIsClaimedOnceAndTheVipTrackMustBeBought) {
  BattlePassUtils::SetBattlePassLevel(kEvent, 3);
  EXPECT_FALSE(BattlePassUtils::CanClaimPrize(kEvent, 4, REGULAR));
  EXPECT_FALSE(BattlePassUtils::CanClaimPrize(kEvent, 3, VIP));
  EXPECT_TRUE(BattlePassUtils::CanClaimPrize(kEvent, 3, REGULAR));

  BattlePassUtils::SetPrizeClaimed(kEvent, 3, REGULAR);
  PremPurchaseUtils::SetPurchased(PremPurchaseType::BATTLE_PASS_BIG_OIL_EVENT_VIP_REWARDS, true);
  // Claims are kept for each track, so taking the regular prize leaves the VIP prize of the same
  // level open.
  EXPECT_FALSE(BattlePassUtils::CanClaimPrize(kEvent, 3, REGULAR));
  EXPECT_TRUE(BattlePassUtils::CanClaimPrize(kEvent, 3, VIP));
  EXPECT_EQ(Store().GetLong("BattlePassPrizeClaimedKey_[holiday]:BIG_OIL_EVENT|[level]:3|[itemRewardType]:REGULAR|"),
            1);
}

}  // namespace
}  // namespace Korvane::Gushmore
