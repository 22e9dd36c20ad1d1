/*
 * Applies purchases and prizes to a fresh rule set and checks what reaches the wallet, chests,
 * equipment, bonuses and save. Purchases go by their catalogue entry, which also holds the price
 * and bonus values, while prizes go by a type and an amount whose meaning depends on the type.
 * Messages are recorded before the grant that sends them. The last two tests cover the price of a
 * diamond and the income milestones.
 */
#include "casino/chests/chest_utils.h"
#include "core/analytics/events_extraction_sender.h"
#include "core/grants/game_balance_utils.h"
#include "core/grants/prize_utils.h"
#include "core/premium/prem_kits_setup.h"
#include "core/premium/prem_purchase_utils.h"
#include "core/premium/prem_purchases_setup.h"
#include "events/holidays/holiday_utils.h"
#include "extraction/containers/home_container_utils.h"
#include "extraction/machines/machine_utils.h"
#include "extraction/upgrades/location_upgrade_utils.h"
#include "locations/contracts/contract_utils.h"
#include "locations/mine/mine_utils.h"
#include "progression/bonuses/bonuses_utils.h"
#include "progression/constructor/constructor_utils.h"
#include "support/rules_test.h"

namespace Korvane::Gushmore {
namespace {

using enum PremPurchaseType;
using GrantsTest = RulesTest;

const PremPurchase& Entry(PremPurchaseType type) { return PremPurchasesSetup::Instance().Get(type); }

// Walks the whole enumeration, so a newly added purchase type needs a catalogue entry or this
// fails. An item has a sku exactly when it is not priced in diamonds, and looking up that sku must
// lead back to the same type, which rules out two items sharing one.
TEST_F(GrantsTest, EveryItemIsInTheCatalogueAndCanBeGranted) {
  for (const auto type : EnumValues<PremPurchaseType>()) {
    if (type == NONE || type == FREE_PACK_DIAMOND) continue;
    SCOPED_TRACE(EnumName(type));
    EXPECT_GT(Entry(type).price, 0);
    ASSERT_EQ(Entry(type).sku.empty(), Entry(type).priceType == PriceType::DIAMONDS);
    if (!Entry(type).sku.empty()) {
      EXPECT_EQ(PremPurchasesSetup::Instance().Get(Entry(type).sku).type, type);
    }
    PremPurchaseUtils::ApplyPurchase(type);
    EXPECT_TRUE(PremPurchaseUtils::IsPurchased(type));
  }
  // The type skipped by the loop has no entry to apply, and asking for it throws instead of
  // granting nothing.
  EXPECT_THROW(PremPurchaseUtils::ApplyPurchase(FREE_PACK_DIAMOND), std::out_of_range);
  EXPECT_LT(Entry(GUSHMORE_VIP_OFFER).price, Entry(VIP).price);
  EXPECT_LT(Entry(GUSHMORE_NEW_PLAYER_OFFER).price, Entry(CHESTS_GIGA).price);
  for (const auto kit : EnumValues<PremKitType>()) EXPECT_EQ(PremKitsSetup::Instance().Get(kit).kitBonuses.size(), 4U);
}

// The same facts are kept in several tables, joined by the enumerators' spelling: GOLD pairs with
// PUMP_GOLD, BARREL_GOLD and the GOLD of the machine, constructor and container types. In a pump's
// bonusesValues, index 0 is the diamond chance and index 1 the extraction multiplier, so their
// order matters. Changing a price or bonus means changing both sides.
TEST_F(GrantsTest, PumpsAndBarrelsAgreeWithTheEquipmentTables) {
  for (const std::string grade : {"SILVER", "SILVER_DOUBLE", "GOLD", "GOLD_DOUBLE"}) {
    SCOPED_TRACE(grade);
    const PremPurchase& pump = Entry(*ParseEnum<PremPurchaseType>("PUMP_" + grade));
    const auto constructor = *ParseEnum<ConstructorType>(grade);
    EXPECT_EQ(pump.price, MachinesContainer::Get(*ParseEnum<MachineType>(grade)).price.Value());
    EXPECT_FLOAT_EQ(pump.bonusesValues.at(0), ConstructorUtils::GetDiamondChance(constructor));
    EXPECT_FLOAT_EQ(pump.bonusesValues.at(1), ConstructorUtils::GetExtractionMultipliyer(constructor));
    PremPurchaseUtils::ApplyPurchase(pump.type);
    EXPECT_TRUE(MachineUtils::IsMachineOwned(grade));
    // Buying the pump also hands over every constructor part of its grade, not just the machine.
    EXPECT_TRUE(ConstructorUtils::GetNotOwnedParts(constructor).empty());

    const PremPurchase& barrel = Entry(*ParseEnum<PremPurchaseType>("BARREL_" + grade));
    EXPECT_EQ(barrel.price, HomeContainersContainer::Get(*ParseEnum<HomeContainerType>(grade)).price.Value());
    PremPurchaseUtils::ApplyPurchase(barrel.type);
    EXPECT_TRUE(HomeContainerUtils::IsHomeContainerOwned(grade));
  }
}

// One purchase sends many messages, 8 of one key and 2 of the other, so a listener must not take
// each message for a separate purchase by the player.
TEST_F(GrantsTest, VipBringsEveryLowerKit) {
  const auto& purchases = Record(MessengerKeys::PremPurchased);
  const auto& vip = Record(MessengerKeys::PremPurchaseCompletedKey);
  PremPurchaseUtils::ApplyPurchase(VIP);
  for (const auto type : {VIP, PRO_KIT, START_KIT, NO_ADS}) EXPECT_TRUE(PremPurchaseUtils::IsPurchased(type));
  EXPECT_EQ(purchases.size(), 8U);
  EXPECT_EQ(vip.size(), 2U);
}

// The totals are sums over all three packs. Picks are measured against the starting amount, but
// diamonds and chests are absolute, so a richer starting save would shift them.
TEST_F(GrantsTest, PacksPayTheirSlotsAndTheFreeBonus) {
  const auto picks = MineUtils::GetPicksAmount();
  for (const auto pack : {GUSHMORE_DIAMONDS_MEDIUM, CHESTS_MEGA, MINE_MINI}) PremPurchaseUtils::ApplyPurchase(pack);
  EXPECT_EQ(Balance(CounterType::DIAMONDS), 330);
  EXPECT_EQ(ChestUtils::GetChestsCount(ChestType::DIAMOND), 7);
  EXPECT_EQ(MineUtils::GetPicksAmount(), picks + 10);
}

// The first doubling has run out after ten days, so the second pack starts from the present and
// the third adds to it, 96 hours together. Counting on from the old end would fall short of that.
TEST_F(GrantsTest, BoughtHoursExtendARunningDoublingButNotAnEndedOne) {
  PremPurchaseUtils::ApplyPurchase(BIG_OIL_EVENT_SMALL_PACK);
  Advance(10 * kTicksPerDay);
  PremPurchaseUtils::ApplyPurchase(BIG_OIL_EVENT_SMALL_PACK);
  PremPurchaseUtils::ApplyPurchase(BIG_OIL_EVENT_MEDIUM_PACK);
  EXPECT_NEAR(HolidayUtils::GetBigOilEventBonusX2() - clock.utc, 96 * kTicksPerHour, kTicksPerSecond);
}

// The first skips take the total from 0 to 7, so the new value and the change are equal. Both are
// read as integers, the kind a listener asks for.
TEST_F(GrantsTest, EventPacksAnnounceTheirSkipsInWholeNumbers) {
  const auto& skips = Record(MessengerKeys::OIL_EVENT_SKIP_EXTRACT);
  PremPurchaseUtils::ApplyPurchase(BIG_OIL_EVENT_MEDIUM_PACK);
  ASSERT_EQ(skips.size(), 1U);
  EXPECT_EQ(skips[0].Get<std::int64_t>(MessengerKeys::UPDATED_VALUE), 7);
  EXPECT_EQ(skips[0].Get<std::int64_t>(MessengerKeys::CHANGE_VALUE), 7);
  EXPECT_EQ(skips[0].Get<int>(MessengerKeys::DELAY_VALUE), 0);
}

TEST_F(GrantsTest, PrizesReachTheirOwnStores) {
  const std::pair<PrizeType, CounterType> currencies[] = {
      {PrizeType::Money, CounterType::MONEY},
      {PrizeType::Oil, CounterType::OIL},
      {PrizeType::Diamond, CounterType::DIAMONDS},
      {PrizeType::Ruby, CounterType::RUBIES},
      {PrizeType::Stock, CounterType::DETAILS},
      {PrizeType::Ticket, CounterType::CASINO_TICKETS},
      {PrizeType::SilverTokens, CounterType::CASINO_TOKENS},
      {PrizeType::Microcircuit, CounterType::LABORATORY_VALUES},
  };
  // Each prize pays 7 and is checked at once against an absolute balance. A prize that also paid
  // into a currency further down the table would show up there as 14.
  for (const auto& [prize, currency] : currencies) {
    PrizeUtils::ApplyPrize(prize, 7);
    EXPECT_EQ(Balance(currency), 7) << EnumName(prize);
  }
  // For a case the amount is not a number of chests: 5 still gives one. For the contract it is the
  // exchange course.
  PrizeUtils::ApplyPrize(PrizeType::CaseGold, 5);
  EXPECT_EQ(ChestUtils::GetChestsCount(ChestType::GOLD), 1);
  PrizeUtils::ApplyPrize(PrizeType::CONTRACT_EXCHANGE, 70);
  EXPECT_TRUE(ContractUtils::IsEnabled());
  EXPECT_EQ(ContractUtils::GetContractCourse(), 70);
}

// Amounts are minutes and time left is in seconds: 2 gives 120 and 10 gives 600. The doubling
// ignores its amount and lasts 1,200, where 30 minutes would be 1,800.
TEST_F(GrantsTest, BonusPrizesLastTheirMinutesExceptTheDoubling) {
  PrizeUtils::ApplyPrize(PrizeType::BONUS_MEGA_PUMP, 2);
  EXPECT_EQ(BonusesUtils::GetCurrentMultiplier(), Bonuses::X3);
  EXPECT_EQ(BonusesUtils::GetTimeLeft(Bonuses::MEGAPUMP), 120);
  PrizeUtils::ApplyPrize(PrizeType::BONUS_SPEED_UP, 10);
  EXPECT_TRUE(BonusesUtils::IsAuto());
  EXPECT_EQ(BonusesUtils::GetTimeLeft(Bonuses::AUTO), 600);
  PrizeUtils::ApplyPrize(PrizeType::BONUS_X2, 30);
  EXPECT_EQ(BonusesUtils::GetTimeLeft(Bonuses::X2), 1200);
}

TEST_F(GrantsTest, ADiamondIsWorthAThousandTimesThePassiveOilWithinBounds) {
  const struct {
    LocationUpgradeType upgrade;
    std::int64_t count;
    double price;
  } cases[] = {
      {LocationUpgradeType::SEA_PLATFORM, 0, 1'000},
      {LocationUpgradeType::SEA_PLATFORM, 1, 25'000},
      {LocationUpgradeType::SEA_PLATFORM, 5, 120'000},  // 125,000 rounds its half to the even 12
      {LocationUpgradeType::DESERT_ASSISTANT, 1'000, 1'000'000},
  };
  // No upgrades give the lower bound of 1,000 and a thousand assistants the upper one of
  // 1,000,000. Between them one platform gives 25,000, a passive oil of 25 times 1,000. The count
  // goes back to 0 after each case so that its oil does not add to the next one.
  for (const auto& [upgrade, count, price] : cases) {
    LocationUpgradeUtils::SetUpgrades(upgrade, count);
    EXPECT_EQ(GameBalanceUtils::GetDiamondPrice(), price) << count;
    LocationUpgradeUtils::SetUpgrades(upgrade, 0);
  }
}

// 50 reaches no milestone, 301 marks 300, and 1,000,000 marks 900,000 alone. The row count proves
// that the milestones passed over on the way were not written.
TEST_F(GrantsTest, OnlyTheHighestMilestoneBelowTheYieldIsMarked) {
  const auto rows = Store().GetData().size();
  for (const double hand : {50.0, 301.0, 1'000'000.0}) EventsExtractionSender::ChooseExtractionCount(hand);
  EXPECT_EQ(Store().GetLong("income_hand300"), 1);
  EXPECT_EQ(Store().GetLong("income_hand900000"), 1);
  EXPECT_EQ(Store().GetData().size(), rows + 2);
}

}  // namespace
}  // namespace Korvane::Gushmore
