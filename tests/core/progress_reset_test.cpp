#include "core/reset/progress_reset_utils.h"
#include "core/rewards/owed_rewards.h"
#include "extraction/machines/machine_utils.h"
#include "locations/table/location_utils.h"
#include "support/rules_test.h"

namespace Korvane::Gushmore {
namespace {

using ProgressResetTest = RulesTest;

TEST_F(ProgressResetTest, EachResetAsksForMoreAndGivesMore) {
  const std::tuple<double, LocationType, int> steps[] = {{2e7, LocationType::WAR, 2},
                                                         {2.5e9, LocationType::CAVE, 4},
                                                         {1e10, LocationType::MARS, 6},
                                                         {2e10, LocationType::MARS, 8}};
  for (const auto& [money, location, multiplier] : steps) {
    Wallet().SetCounterValue(CounterType::MONEY, money + 1);
    EXPECT_FALSE(ProgressResetUtils::CanReset());
    LocationUtils::SetOpened(location, true);
    EXPECT_TRUE(ProgressResetUtils::CanReset());
    Wallet().SetCounterValue(CounterType::MONEY, money);
    EXPECT_FALSE(ProgressResetUtils::CanReset());

    EXPECT_EQ(ProgressResetUtils::GetNextMultiplier(), multiplier);
    ProgressResetUtils::ResetProgress();
    EXPECT_EQ(ProgressResetUtils::GetCurrentMultiplier(), multiplier);
  }
}

TEST_F(ProgressResetTest, WhatDiamondsBoughtStaysAndOwedMoneyDoesNotLeakThrough) {
  Wallet().SetCounterValue(CounterType::MONEY, 100.9);
  Wallet().SetCounterValue(CounterType::DIAMONDS, 12);
  MachineUtils::SetMachineOwned(MachineType::GOLD, true);
  MachineUtils::SetMachineOwned(MachineType::ZOMBIE, true);
  LocationUtils::SetOpened(LocationType::BIG_CITY, true);
  const Action pay = OwedRewards::Owe([] { Wallet().AppendCounterValue(CounterType::MONEY, 5); });

  ProgressResetUtils::ResetProgress();
  pay();
  EXPECT_EQ(Store().GetLong("ProgressResetUtils.PRE_RESTART_BALANCE"), 105);
  EXPECT_EQ(Balance(CounterType::MONEY), 0);
  EXPECT_EQ(Balance(CounterType::DIAMONDS), 12);
  EXPECT_TRUE(MachineUtils::IsMachineOwned(MachineType::GOLD));
  EXPECT_FALSE(MachineUtils::IsMachineOwned(MachineType::ZOMBIE));
  EXPECT_EQ(LocationUtils::GetStartUnlockTime(LocationType::BIG_CITY), clock.utc);
}

}  // namespace
}  // namespace Korvane::Gushmore
