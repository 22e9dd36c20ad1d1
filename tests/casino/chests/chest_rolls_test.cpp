/*
 * Feeds fixed rolls to the chest rules, so that prizes left to chance in play can be compared
 * exactly. The amounts stay random even then, and are checked by their range over many rounds. The
 * wheel is checked by counting the sectors over its whole range of rolls.
 */
#include "casino/chests/chest_rolls.h"
#include <gmock/gmock.h>
#include "casino/wheel/wheel_utils.h"

namespace Korvane::Gushmore {
namespace {

using enum PrizeType;
using Types = std::vector<PrizeType>;

std::vector<RolledPrize> Roll(ChestType grade, const std::vector<int>& rolls, std::int64_t volume = 1000) {
  std::size_t next = 0;
  // Hands the rolls out in order, one a call. `at` throws when the rules ask for more than a case
  // supplies.
  return RollChestPrizes(grade, volume, [&] { return rolls.at(next++); });
}

TEST(ChestRolls, EachCellFollowsItsOwnRollAndThresholds) {
  // Many rolls sit right at a threshold: for bronze, a first roll of 10 gives BigDynamites and 11
  // gives SmallDynamites, while 50 and 51 part Oil from Money in the second cell.
  const struct {
    ChestType grade;
    std::vector<int> rolls;
    Types prizes;
  } cases[] = {
      {ChestType::BRONZE, {10, 50, 20}, {BigDynamites, Oil, ConstructorPart}},
      {ChestType::BRONZE, {11, 51, 21}, {SmallDynamites, Money, Microcircuit}},
      {ChestType::BRONZE, {41, 0, 100}, {Picks, Oil, Microcircuit}},
      {ChestType::SILVER, {15, 50, 100, 25}, {SmallDynamites, Money, ConstructorPart, Ticket}},
      {ChestType::SILVER, {51, 15, 0, 26}, {BigDynamites, Oil, Microcircuit, Ruby}},
      {ChestType::GOLD, {30, 71, 61, 51, 30}, {Picks, Money, ConstructorPart, SilverTokens, Oil}},
      {ChestType::GOLD, {60, 27, 20, 0, 31}, {BigDynamites, Oil, Microcircuit, Ticket, Ruby}},
      {ChestType::DIAMOND,
       {40, 71, 70, 0, 40, 71, 70, 61, 0, 41},
       {SmallDynamites, Oil, ConstructorPart, Stock, Money, Picks, Oil, Microcircuit, Ticket, ConstructorPart}},
  };
  for (const auto& [grade, rolls, prizes] : cases) {
    Types rolled;
    for (const RolledPrize& prize : Roll(grade, rolls)) rolled.push_back(prize.type);
    EXPECT_EQ(rolled, prizes) << testing::PrintToString(rolls);
  }
}

TEST(ChestRolls, AmountsFollowTheBarrelOrAStandInOf200) {
  const auto within = [](int low, int high) { return testing::AllOf(testing::Ge(low), testing::Le(high)); };
  for (int round = 0; round < 100; ++round) {
    EXPECT_THAT(Roll(ChestType::BRONZE, {0, 0, 0})[1].amount, within(1000, 2000));
    EXPECT_THAT(Roll(ChestType::BRONZE, {0, 0, 0}, 0)[1].amount, within(200, 400));
    const auto prizes = Roll(ChestType::BRONZE, {0, 100, 100}, 0);
    EXPECT_THAT(prizes[1].amount, within(70, 240));
    EXPECT_THAT(prizes[2].amount, within(10, 249));
  }
}

TEST(WheelOdds, EverySectorHasItsShareOfThe101Rolls) {
  std::vector<int> shares(WheelUtils::kSectors.size());
  for (int roll = 0; roll <= 100; ++roll) ++shares.at(WheelUtils::GetWheelResult(roll));
  // The shares add up to 101, one for each roll from 0 to 100.
  EXPECT_THAT(shares, testing::ElementsAre(11, 9, 15, 12, 14, 14, 13, 13));
}

}  // namespace
}  // namespace Korvane::Gushmore
