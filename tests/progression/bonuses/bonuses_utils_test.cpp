/*
 * Checks how long bonuses last, how their remaining time is saved and which factor a saved
 * multiplier name gives. The cases call the static BonusesUtils and also read or plant raw keys in
 * the store, so the key names are fixed by these tests too.
 */
#include "progression/bonuses/bonuses_utils.h"
#include "core/premium/prem_purchase_utils.h"
#include "support/rules_test.h"

namespace Korvane::Gushmore {
namespace {

using BonusesUtilsTest = RulesTest;

TEST_F(BonusesUtilsTest, VipDoublesOnlyTheBonusesWithADurationOfTheirOwn) {
  EXPECT_EQ(BonusesUtils::GetBonusDuration(Bonuses::X2), 1200);
  PremPurchaseUtils::SetPurchased(PremPurchaseType::VIP, true);
  EXPECT_EQ(BonusesUtils::GetBonusDuration(Bonuses::X2), 2400);
  EXPECT_EQ(BonusesUtils::GetBonusDuration(Bonuses::MEGAPUMP), 180);
  // X3 follows the default duration, 300 at first and 600 once the default is changed. VIP is
  // still owned here and doubles neither value.
  EXPECT_EQ(BonusesUtils::GetBonusDuration(Bonuses::X3), 300);
  BonusesUtils::SetDefaultDuration(600);
  EXPECT_EQ(BonusesUtils::GetBonusDuration(Bonuses::X3), 600);
}

TEST_F(BonusesUtilsTest, TimeLeftIsNeverNegativeAndGoesWithTheSave) {
  BonusesUtils::SetTimeLeft(Bonuses::X2, -5);
  EXPECT_EQ(Store().GetLong("BonusesUtils.TIME_LEFT_TIME_X2"), 0);
  BonusesUtils::SetTimeLeft(Bonuses::NONE, 5);
  EXPECT_EQ(BonusesUtils::GetTimeLeft(Bonuses::NONE), 0);
  Store().SetLong("BonusesUtils.TIME_LEFT_TIME_NONE", 7);
  EXPECT_EQ(BonusesUtils::GetTimeLeft(Bonuses::NONE), 7) << "nothing of ours writes it, but it is read";
  EXPECT_THROW(BonusesUtils::SetTimeLeft(Bonuses::MONEY, 5), std::out_of_range);

  BonusesUtils::SetTimeLeft(Bonuses::DRONE, 40);
  EXPECT_EQ(Store().GetLong("BonusesUtils.TIME_LEFT_TIME_DRONE"), 40);
  // After an empty save is loaded the time must read 0, so a value cached outside the save would
  // fail here.
  Context::ReplaceSave({});
  EXPECT_EQ(BonusesUtils::GetTimeLeft(Bonuses::DRONE), 0);
}

TEST_F(BonusesUtilsTest, AnySavedMultiplierGivesAFactor) {
  // A name without a factor of its own, even an empty one, must give the neutral 1.
  const std::pair<const char*, double> cases[] = {{"", 1},         {"X2", 2},       {"X3", 3},
                                                  {"DRONE", 1.25}, {"MEGAPUMP", 1}, {"rubbish", 1}};
  for (const auto& [name, factor] : cases) {
    BonusesUtils::SetMultiplier(name);
    EXPECT_EQ(BonusesUtils::GetCurrentMultiplierInt(), factor) << name;
  }
}

}  // namespace
}  // namespace Korvane::Gushmore
