/*
 * Checks the rules for owning, choosing and resetting pumps and home barrels, without a scene. The
 * tests change the state through the static utilities and read it back through them, through
 * recorded messages or from the raw save rows. Ownership and the active choice are stored apart,
 * which is why a reset can take a pump or barrel away and still leave it in use.
 */
#include "core/reset/progress_reset_utils.h"
#include "extraction/containers/home_container_utils.h"
#include "extraction/machines/machine_utils.h"
#include "extraction/upgrades/machine_upgrade_utils.h"
#include "progression/bonuses/bonuses_utils.h"
#include "support/rules_test.h"

namespace Korvane::Gushmore {
namespace {

using MachineRules = RulesTest;
using BarrelRules = RulesTest;

TEST_F(MachineRules, ADropMultipliesMachineResetsUpgradesAndBonus) {
  MachineUtils::SetActiveMachine(MachineType::GOLD_DOUBLE);
  EXPECT_EQ(MachineUtils::GetMachineExtraction(), 4);

  MachineUtils::SetActiveMachine(MachineType::NORMAL);
  MachineUpgradeUtils::AppendUpgrades(MachineUpgradeType::PUMP_WORKER, 1);
  MachineUpgradeUtils::AppendUpgrades(MachineUpgradeType::PUMP_NEW_PARTS, 2);
  ProgressResetUtils::AppendRestarts();
  BonusesUtils::SetCurrentMultiplier(Bonuses::X2);
  // The yield is one product. The restart and the X2 bonus each double it, which leaves 8 for the
  // normal pump with its three upgrades.
  EXPECT_EQ(MachineUtils::GetMachineExtraction(), 32);
}

TEST_F(MachineRules, OnlyAGainIsAnnouncedAndNamesIgnoreCase) {
  // Recording has to start before the changes. The list is held by reference, so it shows what
  // arrives later.
  const auto& purchases = Record(MessengerKeys::MACHINE_PURCHASED);
  MachineUtils::SetMachineOwned(MachineType::GIRL, false);
  MachineUtils::SetMachineOwned(MachineType::GOLD, true);

  ASSERT_EQ(purchases.size(), 1U);
  EXPECT_EQ(purchases[0].Get<MachineType>(MessengerKeys::CHANGED_ITEM), MachineType::GOLD);
  // The row carries the name in capitals, yet the lookups below find it in other spellings.
  EXPECT_EQ(Store().GetLong("MachineUtils.MACHINE_OWNED_GOLD"), 1);
  EXPECT_TRUE(MachineUtils::IsMachineOwned("gold"));
  EXPECT_FALSE(MachineUtils::IsMachineOwned("Girl"));
  // The two failures differ: an unknown name is an invalid argument, while NONE is a real enum
  // value with no pump behind it.
  EXPECT_THROW(MachineUtils::IsMachineOwned("platinum"), std::invalid_argument);
  EXPECT_THROW(MachineUtils::IsMachineOwned(MachineType::NONE), std::out_of_range);
}

TEST_F(MachineRules, AResetTakesTheMoneyPumpsButLeavesTheActiveOneInUse) {
  using enum MachineType;
  for (const Machine& machine : MachinesContainer::GetAll()) MachineUtils::SetMachineOwned(machine, true);
  MachineUtils::SetActiveMachine(BLACK);
  MachineUtils::ClearState();

  std::vector<MachineType> lost;
  for (const Machine& machine : MachinesContainer::GetAll()) {
    if (!MachineUtils::IsMachineOwned(machine)) lost.push_back(machine.type);
  }
  // The order is that of the container, not that of the enum, so moving entries there changes this
  // list.
  EXPECT_EQ(lost, std::vector({ZOMBIE, GIRL, ACCELEROMETER, CLICK, BLACK, AUTO, FINGER, NORMAL_DOUBLE, BIG_OIL_EVENT}));
  EXPECT_EQ(MachineUtils::GetActiveMachineType(), BLACK);
}

TEST_F(MachineRules, ASavedKindThatDoesNotExistReadsAsNormal) {
  // The last value has 2 in its lower 32 bits. Narrowed before it is checked, it would pass for
  // the kind numbered 2.
  for (const std::int64_t saved : {0L, -1L, 21L, (1L << 32) + 2}) {
    Store().SetLong("MachineUtils.MACHINE_TYPE", saved);
    Store().SetLong("HomeContainerUtils.HOME_CONTAINER_TYPE_PREF", saved);
    EXPECT_EQ(MachineUtils::GetActiveMachine().type, MachineType::NORMAL) << saved;
    EXPECT_EQ(HomeContainerUtils::GetActiveHomeContainer().type, HomeContainerType::NORMAL) << saved;
  }
}

TEST_F(BarrelRules, AResetKeepsDiamondAndHolidayBarrels) {
  using enum HomeContainerType;
  for (const auto type : {BLACK, GOLD, HALLOWEEN, BIG_OIL_EVENT}) HomeContainerUtils::SetHomeContainerOwned(type, true);
  HomeContainerUtils::SetActiveHomeContainer(BLACK);
  HomeContainerUtils::ClearState();

  std::vector<HomeContainerType> kept;
  for (const HomeContainer& barrel : HomeContainersContainer::GetAll()) {
    if (HomeContainerUtils::IsHomeContainerOwned(barrel)) kept.push_back(barrel.type);
  }
  // NORMAL is kept although the test did not grant it. BLACK is lost, yet it is still the active
  // barrel in the next check.
  EXPECT_EQ(kept, std::vector({NORMAL, GOLD, HALLOWEEN, BIG_OIL_EVENT}));
  EXPECT_EQ(HomeContainerUtils::GetActiveHomeContainerType(), BLACK);
}

}  // namespace
}  // namespace Korvane::Gushmore
