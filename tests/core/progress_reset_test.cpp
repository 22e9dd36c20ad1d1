/*
 * Checks what a progress reset demands, what it wipes and what it leaves. The tests set up money,
 * machines, barrels and locations, call ResetProgress, and read back the store, the balances and
 * the recorded messages. Recording starts just before the reset, so the lists show what the reset
 * itself announced.
 */
#include "core/reset/progress_reset_utils.h"
#include "core/rewards/owed_rewards.h"
#include "extraction/containers/home_container_utils.h"
#include "extraction/machines/machine_utils.h"
#include "locations/table/location_utils.h"
#include "support/rules_test.h"

namespace Korvane::Gushmore {
namespace {

using ProgressResetTest = RulesTest;

TEST_F(ProgressResetTest, EachResetAsksForMoreAndGivesMore) {
  // Each row holds the money to exceed, the location that must be open and the multiplier gained.
  // The rows must run in this order, because each reset raises the demand for the next.
  const std::tuple<double, LocationType, int> steps[] = {{2e7, LocationType::WAR, 2},
                                                         {2.5e9, LocationType::CAVE, 4},
                                                         {1e10, LocationType::MARS, 6},
                                                         {2e10, LocationType::MARS, 8}};
  for (const auto& [money, location, multiplier] : steps) {
    Wallet().SetCounterValue(CounterType::MONEY, money + 1);
    // Money alone is not enough while the location is closed. For the second MARS row this also
    // proves that the reset before it closed MARS again.
    EXPECT_FALSE(ProgressResetUtils::CanReset());
    LocationUtils::SetOpened(location, true);
    EXPECT_TRUE(ProgressResetUtils::CanReset());
    Wallet().SetCounterValue(CounterType::MONEY, money);
    // The sum must be exceeded: exactly 2e7 is refused where 2e7 + 1 was enough.
    EXPECT_FALSE(ProgressResetUtils::CanReset());

    EXPECT_EQ(ProgressResetUtils::GetNextMultiplier(), multiplier);
    // Goes through although CanReset has just said no, so callers have to ask first.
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
  // The reset has already paid this reward, so the call does nothing. Otherwise the new game would
  // start with 5.
  pay();
  // The owed 5 is paid before the balance is noted: 100.9 + 5 is 105.9, kept as the whole number
  // 105.
  EXPECT_EQ(Store().GetLong("ProgressResetUtils.PRE_RESTART_BALANCE"), 105);
  EXPECT_EQ(Balance(CounterType::MONEY), 0);
  EXPECT_EQ(Balance(CounterType::DIAMONDS), 12);
  EXPECT_TRUE(MachineUtils::IsMachineOwned(MachineType::GOLD));
  EXPECT_FALSE(MachineUtils::IsMachineOwned(MachineType::ZOMBIE));
  // The location's unlock time starts over from the moment of the reset.
  EXPECT_EQ(LocationUtils::GetStartUnlockTime(LocationType::BIG_CITY), clock.utc);
}

TEST_F(ProgressResetTest, WhatIsInUseAndTakenAwayGivesWayToTheFirstMachineAndBarrel) {
  MachineUtils::SetMachineOwned(MachineType::ZOMBIE, true);
  MachineUtils::SetActiveMachine(MachineType::ZOMBIE);
  HomeContainerUtils::SetHomeContainerOwned(HomeContainerType::ZOMBIE, true);
  HomeContainerUtils::SetActiveHomeContainer(HomeContainerType::ZOMBIE);
  const auto& machines = Record(MessengerKeys::ACTIVE_MACHINE_CHANGED);
  const auto& barrels = Record(MessengerKeys::ACTIVE_HOME_CONTAINER_CHANGED);

  ProgressResetUtils::ResetProgress();
  // Read from the store itself, so that the saved choice must have changed and not just what a
  // getter answers.
  EXPECT_EQ(Store().GetLong("MachineUtils.MACHINE_TYPE"), static_cast<int>(MachineType::NORMAL));
  EXPECT_EQ(Store().GetLong("HomeContainerUtils.HOME_CONTAINER_TYPE_PREF"),
            static_cast<int>(HomeContainerType::NORMAL));
  ASSERT_EQ(machines.size(), 1);
  EXPECT_EQ(machines[0].Get<MachineType>(MessengerKeys::UPDATED_VALUE), MachineType::NORMAL);
  ASSERT_EQ(barrels.size(), 1);
  EXPECT_EQ(barrels[0].Get<HomeContainerType>(MessengerKeys::UPDATED_VALUE), HomeContainerType::NORMAL);
}

TEST_F(ProgressResetTest, WhatStaysOwnedOrIsOnlyRentedStaysInUse) {
  MachineUtils::SetMachineOwned(MachineType::GOLD, true);
  MachineUtils::SetActiveMachine(MachineType::GOLD);
  // Made active without being owned, as a rented barrel is.
  HomeContainerUtils::SetActiveHomeContainer(HomeContainerType::CACTUS);
  const auto& machines = Record(MessengerKeys::ACTIVE_MACHINE_CHANGED);
  const auto& barrels = Record(MessengerKeys::ACTIVE_HOME_CONTAINER_CHANGED);

  ProgressResetUtils::ResetProgress();
  EXPECT_EQ(MachineUtils::GetActiveMachineType(), MachineType::GOLD);
  EXPECT_EQ(HomeContainerUtils::GetActiveHomeContainerType(), HomeContainerType::CACTUS);
  // Nothing in use has changed, so listeners must hear nothing.
  EXPECT_TRUE(machines.empty());
  EXPECT_TRUE(barrels.empty());
}

}  // namespace
}  // namespace Korvane::Gushmore
