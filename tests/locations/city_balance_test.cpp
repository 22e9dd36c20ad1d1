/*
 * Checks the city's price and income rules by direct calls, without a scene. The current levels
 * are shared values that a test assigns through references, while the saved levels sit in the
 * store, and changing one side does not change the other.
 */
#include "locations/city/city_balance.h"

#include <gmock/gmock.h>

#include <limits>

#include "engine/base/log.h"
#include "support/rules_test.h"

namespace Korvane::Gushmore {
namespace {

using CityRules = RulesTest;

TEST_F(CityRules, CityPricesChangeTheirStepAndRoundingOnTheWayUp) {
  // Neighbouring levels stand on both sides of a change: 33 costs 934 thousand, and 34 costs 1.1
  // million, with two digits kept. The last row leaves the level at 0, which the logged call below
  // relies on.
  const std::pair<int, double> prices[] = {{120, 9.8e9}, {97, 1.1e9}, {96, 967e6}, {90, 545e6}, {49, 11e6}, {48, 10e6},
                                           {47, 8.8e6},  {34, 1.1e6}, {33, 934e3}, {5, 11e3},   {1, 6e3},   {0, 5e3}};
  for (const auto& [level, price] : prices) {
    CityBalance::CityUpgradeLevel() = level;
    EXPECT_EQ(CityBalance::GetUpgradePrice(CityUpgradeType::City), price) << level;
  }
  Log::SetLevel(Log::Level::Info);
  testing::internal::CaptureStderr();
  CityBalance::GetUpgradePrice(CityUpgradeType::City);
  CityBalance::CityUpgradeLevel() = 120;
  CityBalance::GetUpgradePrice(CityUpgradeType::City);
  Log::SetLevel(Log::Level::Error);
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_THAT(log, testing::HasSubstr("info: 0 = 5000\n"));
  EXPECT_THAT(log, testing::HasSubstr("info: 120 = 9800000000\n"));
  // Halves go to the even neighbour: 2.5 thousand becomes 2 thousand, and 3.5 becomes 4.
  EXPECT_EQ(CityBalance::RoundToZero(3, 2500), 2000);
  EXPECT_EQ(CityBalance::RoundToZero(4, 3.5), 4);
}

TEST_F(CityRules, RubiesBuySuccessiveBoatLevels) {
  // Five levels cost 100 rubies together, so 99 buys only four. A NaN buys none.
  const std::pair<double, int> levels[] = {{0, 0}, {99, 4}, {100, 5}, {std::numeric_limits<double>::quiet_NaN(), 0}};
  for (const auto& [rubies, level] : levels) {
    CityBalance::BoatUpgradeLevel() = 0;
    EXPECT_EQ(CityBalance::GetPossibleBoatUpgradeLevel(rubies), level) << rubies;
  }
  // An endless balance must still end the count.
  EXPECT_GT(CityBalance::GetPossibleBoatUpgradeLevel(std::numeric_limits<double>::infinity()), 100);
}

TEST_F(CityRules, IncomeStartsAtTheFirstLevel) {
  EXPECT_EQ(CityBalance::GetIncome(24), 0);
  EXPECT_EQ(CityBalance::GetRubiesIncome(1), 0);
  CityBalance::CityUpgradeLevel() = 3;
  CityBalance::FarmUpgradeLevel() = 2;
  // This call takes hours and the next one days: half a day yields 2 details and 9 rubies.
  EXPECT_EQ(CityBalance::GetIncome(12), 2);
  EXPECT_EQ(CityBalance::GetRubiesIncome(0.5), 9);
}

TEST_F(CityRules, AResetChangesOnlyTheSavedLevels) {
  Store().SetLong("Current_boat_upgrade_id", 4);
  CityBalance::BoatUpgradeLevel() = CityBalance::GetSavedLevel(CityUpgradeType::Boat);
  CityBalance::ClearState();
  EXPECT_EQ(CityBalance::GetSavedLevel(CityUpgradeType::Boat), 0);
  // The level in use keeps its value until it is assigned again.
  EXPECT_EQ(CityBalance::BoatUpgradeLevel(), 4);
}

}  // namespace
}  // namespace Korvane::Gushmore
