/*
 * Checks the numbers and bookkeeping behind machine and location upgrades by calling the utility
 * classes directly, without loading a scene in the tests. Counts are changed through
 * AppendUpgrades or SetUpgrades, and the tests then read back prices, unlock states, income and
 * recorded messages. The counts are shared state that prices and unlocks are worked out from, so
 * the order of calls within a test decides what each expectation sees. Both suites are aliases of
 * one fixture type, which keeps their names apart in the results.
 */
#include <algorithm>

#include "core/grants/game_balance_utils.h"
#include "core/premium/prem_purchase_utils.h"
#include "core/text/text_utils.h"
#include "extraction/machines/machine_utils.h"
#include "extraction/passive/passive_extraction_utils.h"
#include "extraction/upgrades/location_upgrade_utils.h"
#include "extraction/upgrades/machine_upgrade_utils.h"
#include "locations/table/locations_container.h"
#include "support/rules_test.h"

namespace Korvane::Gushmore {
namespace {

using enum LocationUpgradeType;
using MachineUpgradeRules = RulesTest;
using LocationUpgradeRules = RulesTest;

double PriceOf(LocationUpgradeType type) {
  return LocationUpgradeUtils::GetPrice(LocationUpgradesContainer::Get(type));
}

TEST_F(MachineUpgradeRules, WorkersHaveFourFixedPricesAndThenGrow) {
  const MachineUpgrade& worker = MachineUpgradesContainer::Get(MachineUpgradeType::PUMP_WORKER);
  // The price is read before each append, so the list holds the prices at counts 0 to 5: the first
  // worker costs 5, the second 20, the sixth 260.
  for (const double price : {5, 20, 150, 180, 220, 260}) {
    EXPECT_EQ(MachineUpgradeUtils::GetPrice(worker), price);
    MachineUpgradeUtils::AppendUpgrades(worker, 1);
  }
  // The second argument stands in for the stored count, so a price can be asked for a count the
  // player does not have.
  EXPECT_EQ(MachineUpgradeUtils::GetPrice(MachineUpgradesContainer::Get(MachineUpgradeType::PUMP_NEW_PARTS), 1), 780);
}

TEST_F(MachineUpgradeRules, CountsAreAnnouncedWithTheTotalAndClearedByAReset) {
  MachineUpgradeUtils::AppendUpgrades(MachineUpgradeType::PUMP_HOLE, 1);
  // Recording starts after the PUMP_HOLE purchase, so index 1 is the second PUMP_CLEAN append: 2
  // added, 4 of that type, and 1 + 4 = 5 over all types.
  const auto& changes = Record(MessengerKeys::MACHINE_UPGRADE_COUNT_CHANGED);
  MachineUpgradeUtils::AppendUpgrades(MachineUpgradeType::PUMP_CLEAN, 2);
  MachineUpgradeUtils::AppendUpgrades(MachineUpgradeType::PUMP_CLEAN, 2);

  EXPECT_EQ(changes.at(1).Get<int>(MessengerKeys::CHANGE_VALUE), 2);
  EXPECT_EQ(changes.at(1).Get<int>(MessengerKeys::UPDATED_VALUE), 4);
  EXPECT_EQ(changes.at(1).Get<int>(MessengerKeys::MACHINE_UPGRADES_COUNT), 5);

  MachineUpgradeUtils::ClearState();
  EXPECT_EQ(MachineUpgradeUtils::GetUpgradesCount(MachineUpgradeType::PUMP_CLEAN), 0);
  EXPECT_EQ(MachineUpgradeUtils::GetUpgradesCount(), 0);
}

TEST_F(MachineUpgradeRules, TheLowestPriceIsStaleUntilSavedAgain) {
  MachineUpgradeUtils::SetMinUpgradePrice();
  // Thirty workers are no longer sold at 5, yet the saved minimum still says 5. It moves to 650
  // only when SetMinUpgradePrice runs again.
  MachineUpgradeUtils::AppendUpgrades(MachineUpgradeType::PUMP_WORKER, 30);
  EXPECT_EQ(MachineUpgradeUtils::GetMinUpgradePrice(), 5);
  MachineUpgradeUtils::SetMinUpgradePrice();
  EXPECT_EQ(MachineUpgradeUtils::GetMinUpgradePrice(), 650);
}

TEST_F(MachineUpgradeRules, AbsurdSavedCountsNeitherCrashNorWrap) {
  const MachineUpgrade& worker = MachineUpgradesContainer::Get(MachineUpgradeType::PUMP_WORKER);
  // A negative count is priced like a count of zero. Huge counts must come out as huge values,
  // because a wrapped integer would be small or negative and fail the comparisons below.
  EXPECT_EQ(MachineUpgradeUtils::GetPrice(worker, INT64_MIN), 5);
  EXPECT_GT(MachineUpgradeUtils::GetPrice(worker, INT64_MAX), 1e300);
  EXPECT_GT(MachineUtils::GetMachineExtraction({{MachineUpgradeType::PUMP_AIR_ON_OIL, INT64_MAX}}), 9e18);
}

TEST_F(LocationUpgradeRules, EveryUpgradeBelongsToOneLocationWhereItCanBeReached) {
  // NONE belongs to no location, so it is seeded by hand to make the list comparable with the full
  // enum. After sorting, an upgrade listed twice or by no location breaks the equality.
  std::vector<LocationUpgradeType> listed = {NONE};
  for (const Location& location : LocationsContainer::GetAll()) {
    const auto upgrades = LocationUpgradesContainer::Get(location.upgrades);
    // One purchase can unlock another that stands earlier in the list. As many passes as there are
    // upgrades are enough for the longest chain, since a pass that unlocks nothing new means the
    // rest cannot be reached.
    for (std::size_t pass = 0; pass < upgrades.size(); ++pass) {
      for (const LocationUpgrade& upgrade : upgrades) {
        if (LocationUpgradeUtils::IsUnlocked(upgrade)) LocationUpgradeUtils::SetUpgrades(upgrade.type, 1);
      }
    }
    EXPECT_EQ(LocationUpgradeUtils::GetPurchases(location), location.upgrades) << location.sceneName;
    listed.insert(listed.end(), location.upgrades.begin(), location.upgrades.end());
  }
  std::ranges::sort(listed);
  EXPECT_EQ(listed, EnumValues<LocationUpgradeType>());
}

TEST_F(LocationUpgradeRules, TheBarrelIsBoughtOnceAndUnlocksTheReusableRows) {
  const LocationUpgrade& barrel = LocationUpgradesContainer::Get(BARREL_BARREL);
  const LocationUpgrade& petrol = LocationUpgradesContainer::Get(BARREL_PETROL);
  EXPECT_EQ(PriceOf(BARREL_BARREL), 5);
  EXPECT_FALSE(LocationUpgradeUtils::IsUnlocked(petrol));

  LocationUpgradeUtils::AppendUpgrades(barrel, 1);
  LocationUpgradeUtils::AppendUpgrades(petrol, 2);
  EXPECT_FALSE(LocationUpgradeUtils::CanBuy(barrel));
  // A price is still calculated for a barrel that can no longer be bought, so callers have to ask
  // CanBuy and not judge by the price.
  EXPECT_EQ(PriceOf(BARREL_BARREL), 450);
  EXPECT_TRUE(LocationUpgradeUtils::IsUnlocked(petrol));
  EXPECT_TRUE(LocationUpgradeUtils::CanBuy(petrol));
  EXPECT_EQ(PriceOf(BARREL_PETROL), 390);
}

TEST_F(LocationUpgradeRules, OnlyPlainMoneyPricesCanBeTheLowest) {
  EXPECT_EQ(PriceOf(ISLAND_HOME_AREA), 5);
  EXPECT_EQ(PriceOf(JUNGLE_WELL), TextUtils::Round(38 * GameBalanceUtils::GetDiamondPrice()));

  LocationUpgradeUtils::AppendUpgrades(BARREL_BARREL, 1);
  // The 270 is the price of the first BARREL_PETROL. ISLAND_HOME_AREA has the lower figure of 5
  // but does not count, because its price is not in plain money.
  EXPECT_EQ(LocationUpgradeUtils::GetMinUpgradePrice(), 270);
  LocationUpgradeUtils::AppendUpgrades(BARREL_PETROL, 20);
  LocationUpgradeUtils::AppendUpgrades(DESERT_OILPUMP, 1);
  EXPECT_EQ(LocationUpgradeUtils::GetMinUpgradePrice(), 1000);
}

TEST_F(LocationUpgradeRules, GainingAPassiveUpgradeNamesItsLocation) {
  // The desert barrel and the jungle upgrade leave this list empty. The size is checked after
  // ClearState, so the single entry also shows that a reset announces nothing.
  const auto& announced = Record(MessengerKeys::PASSIVE_EXTRACTION_LOCATION);
  LocationUpgradeUtils::AppendUpgrades(DESERT_BARREL, 1);
  LocationUpgradeUtils::ApplyFirstRequiredLocationUpgrade(LocationType::JUNGLE);
  LocationUpgradeUtils::ApplyFirstRequiredLocationUpgrade(LocationType::MOON);
  EXPECT_EQ(LocationUpgradeUtils::GetUpgradesCount(MOON_PUMP), 1);
  LocationUpgradeUtils::ClearState();

  ASSERT_EQ(announced.size(), 1U);
  EXPECT_EQ(announced[0].Get<LocationType>(MessengerKeys::CHANGED_ITEM), LocationType::MOON);
}

TEST_F(LocationUpgradeRules, AResetLeavesOnlyTheHomeBarrel) {
  for (const LocationUpgrade& upgrade : LocationUpgradesContainer::GetAll())
    LocationUpgradeUtils::SetUpgrades(upgrade.type, 1);
  LocationUpgradeUtils::ClearState();
  for (const LocationUpgrade& upgrade : LocationUpgradesContainer::GetAll()) {
    EXPECT_EQ(LocationUpgradeUtils::GetUpgradesCount(upgrade), upgrade.type == BARREL_BARREL ? 1 : 0)
        << upgrade.ToString();
  }
}

TEST_F(LocationUpgradeRules, PassiveIncomeIsMultipliedByVipAndResets) {
  LocationUpgradeUtils::AppendUpgrades(DESERT_ARAB, 1);
  LocationUpgradeUtils::AppendUpgrades(SEA_PLATFORM, 1);
  // This is the sum over all locations, while the 600 below is the desert alone, so the two
  // figures are not a before and after.
  EXPECT_EQ(PassiveExtractionUtils::GetPassiveExtraction(), 75);

  PremPurchaseUtils::SetPurchased(PremPurchaseType::VIP, true);
  Store().SetLong("ProgressResetUtils.RESTARTS", 3);
  EXPECT_EQ(PassiveExtractionUtils::GetPassiveLocationExtraction(LocationType::DESERT), 600);

  // Income at the largest count is capped at INT64_MAX, as the multipliers would otherwise push it
  // past the range.
  LocationUpgradeUtils::SetUpgrades(DESERT_ARAB, INT64_MAX);
  EXPECT_EQ(PassiveExtractionUtils::GetPassiveExtraction(), INT64_MAX);
}

}  // namespace
}  // namespace Korvane::Gushmore
