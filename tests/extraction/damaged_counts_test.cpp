/*
 * Puts impossible numbers into the save, such as negative counts, prices and multipliers, and
 * checks that the game reads them as nothing. A round begins with an empty save, damages it
 * through raw keys or setters, and then asks the game's own utilities what they make of it.
 * Additions follow the reads, because a sum started from a negative row would swallow part of what
 * the player has just gained. The last test carries the same damage into a running scene, where
 * the pump, the wallet and the counter on screen have to agree.
 */
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>

#include "casino/pump_prizes/forgotten_prizes.h"
#include "core/grants/prize_utils.h"
#include "core/reset/progress_reset_utils.h"
#include "core/sessions/player_state.h"
#include "engine/base/format.h"
#include "events/battle_pass/battle_pass_utils.h"
#include "events/event_shop/event_pack.h"
#include "events/sand_dunes/golden_oil_utils.h"
#include "extraction/containers/container_utils.h"
#include "extraction/fountains/oil_fountain_utils.h"
#include "extraction/machines/machine_utils.h"
#include "extraction/passive/passive_extraction_utils.h"
#include "extraction/ruby_places/diamond_extraction_places_container.h"
#include "extraction/ruby_places/diamond_extraction_utils.h"
#include "extraction/upgrades/location_upgrade_utils.h"
#include "extraction/upgrades/machine_upgrade_utils.h"
#include "locations/contracts/contract_utils.h"
#include "locations/mine/mine_utils.h"
#include "progression/bonuses/money_bonus.h"
#include "progression/forge/forge_utils.h"
#include "support/pump_test.h"
#include "support/rules_test.h"
#include "ui/counters/counter_text.h"

namespace Korvane::Gushmore {
namespace {

using DamagedCountRules = RulesTest;
using DamagedCountPumpTest = PumpTest;

// These keys have to match the rows that the upgrade code reads, or the damage would land where
// nobody looks. The same prefix with no kind after it is the row of the running total, which a
// later test damages by itself.
std::string MachineKey(MachineUpgradeType type) { return Concat("MachineUpgradeUtils.UPGRADE_COUNTER_", type); }
std::string LocationKey(LocationUpgradeType type) { return Concat("UpgradeUtils.UPGRADE_COUNTER_", type); }

/// Writes the value into every upgrade count, every container's filling and every ruby place's yield.
void Damage(std::int64_t value) {
  // Walking the enum instead of a fixed list means that a kind added later is damaged as well.
  for (const MachineUpgradeType type : EnumValues<MachineUpgradeType>())
    Context::DataHelper().SetLong(MachineKey(type), value);
  for (const LocationUpgradeType type : EnumValues<LocationUpgradeType>())
    Context::DataHelper().SetLong(LocationKey(type), value);
  for (const ContainerType type : EnumValues<ContainerType>())
    Context::DataHelper().SetLong(Concat("ContainerUtils.CONTAINER_FILLING_", type), value);
  // Ruby places are written through their setter, so no key for them has to be kept in step here.
  for (const DiamondExtractionPlaceData& place : DiamondExtractionPlacesContainer::GetAll())
    DiamondExtractionUtils::SetExtractedDiamonds(place.type, value);
}

TEST_F(DamagedCountRules, ACountBelowZeroYieldsWhatNoneBoughtYields) {
  // Read before the first damage, so it is the yield that all the damaged rounds have to come back
  // to exactly.
  const double plainDrop = MachineUtils::GetMachineExtraction();
  // INT64_MIN stands beside two ordinary negatives because its negation does not fit into 64 bits:
  // code that flips the sign or subtracts from it would overflow.
  for (const std::int64_t damaged : {std::int64_t{-1}, std::int64_t{-250}, INT64_MIN}) {
    SCOPED_TRACE(damaged);
    // An empty save at the start of the round keeps balances and rows of the previous value out of
    // this one.
    Context::ReplaceSave({});
    Damage(damaged);

    EXPECT_EQ(MachineUtils::GetMachineExtraction(), plainDrop);
    EXPECT_EQ(PassiveExtractionUtils::GetPassiveExtraction(), 0);
    for (const ContainerType type : {ContainerType::HOME, ContainerType::DESERT, ContainerType::SEA}) {
      EXPECT_EQ(ContainerUtils::GetContainerFilling(type), 0) << EnumName(type);
      EXPECT_EQ(ContainerUtils::GetContainerExtraction(type), 0) << EnumName(type);
      EXPECT_EQ(ContainerUtils::GetContainerVolume(type), 0) << EnumName(type);
    }
    const DiamondExtractionPlace place = DiamondExtractionPlacesContainer::GetAll().front().type;
    // Taken just before the yield, because a negative yield would work as a charge: an unchecked
    // -250 would take 250 rubies away.
    const double rubies = Balance(CounterType::RUBIES);
    EXPECT_EQ(DiamondExtractionUtils::YieldDiamonds(place), 0);
    EXPECT_EQ(Balance(CounterType::RUBIES), rubies);
  }
}

TEST_F(DamagedCountRules, APurchaseOrAResetStartsADamagedCountFromNone) {
  for (const std::int64_t damaged : {std::int64_t{-1}, std::int64_t{-250}, INT64_MIN}) {
    SCOPED_TRACE(damaged);
    Context::ReplaceSave({});
    Damage(damaged);

    // The return value is the new count. Adding to a raw -250 would give -249, so 1 shows that the
    // damaged row was taken as none first.
    EXPECT_EQ(MachineUpgradeUtils::AppendUpgrades(MachineUpgradeType::PUMP_WORKER, 1), 1);
    EXPECT_EQ(LocationUpgradeUtils::AppendUpgrades(LocationUpgradeType::DESERT_ARAB, 1), 1);
    // The other location upgrades are still damaged at this point, so equality with a single bonus
    // also shows that they contribute nothing.
    EXPECT_EQ(PassiveExtractionUtils::GetPassiveExtraction(),
              LocationUpgradesContainer::Get(LocationUpgradeType::DESERT_ARAB).passiveExtractionBonus);

    // PUMP_CLEAN and SEA_PLATFORM were not bought and still hold the damaged value here. The rows
    // are read raw afterwards, since the game's own reads would show zero even if the reset had
    // skipped them.
    MachineUpgradeUtils::ClearState();
    LocationUpgradeUtils::ClearState();
    EXPECT_EQ(Store().GetLong(MachineKey(MachineUpgradeType::PUMP_WORKER)), 0);
    EXPECT_EQ(Store().GetLong(MachineKey(MachineUpgradeType::PUMP_CLEAN)), 0);
    EXPECT_EQ(Store().GetLong(LocationKey(LocationUpgradeType::DESERT_ARAB)), 0);
    EXPECT_EQ(Store().GetLong(LocationKey(LocationUpgradeType::SEA_PLATFORM)), 0);
  }
}

TEST_F(DamagedCountRules, WhatIsBoughtWonOrGivenIntoADamagedCountIsAllThere) {
  // One way for the player to gain something: the row to damage, the game call that adds to it,
  // the game call that reads it, and how much the addition has to be worth.
  struct Append {
    const char* what;
    std::string key;
    std::function<void()> add;
    std::function<std::int64_t()> read;
    std::int64_t added;
  };
  const Append appends[] = {
      {"picks made at the plant", "MineUtils.PICKS",
       [] {
         // Five single additions instead of one of five, so the later ones start from a row that
         // the first has already put right.
         for (int made = 0; made < 5; ++made) MineUtils::AppendAmount(MineGameToolType::PICK, 1);
       },
       MineUtils::GetPicksAmount, 5},
      {"small dynamites won", "MineUtils.DYNAMITES_SMALL", [] { PrizeUtils::ApplyPrize(PrizeType::SmallDynamites, 3); },
       MineUtils::GetSmallDynamitesAmount, 3},
      {"big dynamites won", "MineUtils.DYNAMITES_BIG", [] { PrizeUtils::ApplyPrize(PrizeType::BigDynamites, 2); },
       MineUtils::GetBigDynamitesAmount, 2},
      {"skips bought in the event shop", "PlayerState.OIL_EVENT_SKIP_EXTRACT",
       [] {
         // The third number is the one that counts here: it has to come back as three skips.
         EventPack{60, 24, 3}.Grant();
       },
       PlayerState::GetSkipExtractItems, 3},
      {"the total of pump upgrades", "MachineUpgradeUtils.UPGRADE_COUNTER_",
       [] { MachineUpgradeUtils::AppendUpgrades(MachineUpgradeType::PUMP_WORKER, 1); },
       [] { return MachineUpgradeUtils::GetUpgradesCount(); }, 1},
      {"oil into the home barrel", "ContainerUtils.CONTAINER_FILLING_HOME",
       [] { ContainerUtils::ChangeContainerProductsCount(ContainerType::HOME, 10, 100); },
       [] { return ContainerUtils::GetContainerFilling(ContainerType::HOME); }, 10},
      {"a ruby left lying by the pump", "FORGOTTEN_PUMP_PRIZESRuby",
       [] { ForgottenPrizes::Append(PrizeType::Ruby, 1); }, [] { return ForgottenPrizes::GetCount(PrizeType::Ruby); },
       1},
      {"golden oil for the pass", "BattlePassUtils.BattlePassProgressValue_BIG_OIL_EVENT",
       [] { BattlePassUtils::AppendBattlePassProgressValue(HolidayType::BIG_OIL_EVENT, 50); },
       [] { return BattlePassUtils::GetBattlePassProgressValue(HolidayType::BIG_OIL_EVENT); }, 50},
  };
  for (const Append& append : appends) {
    // Zero is the healthy case and has to give the same results as the two damaged ones.
    for (const std::int64_t saved : {INT64_MIN, std::int64_t{-1}, std::int64_t{0}}) {
      SCOPED_TRACE(Concat(append.what, " saved as ", saved));
      Context::ReplaceSave({});
      Store().SetLong(append.key, saved);
      // The read has to hide the damage by itself, before an addition has rewritten the row.
      EXPECT_EQ(append.read(), 0);

      append.add();
      EXPECT_EQ(append.read(), append.added);
      // The raw row is compared too, so that a sum which is merely read as right does not pass.
      // Three small dynamites won onto a saved -1 have to be stored as 3, not as 2.
      EXPECT_EQ(Store().GetLong(append.key), append.added);
    }
    // At the top of the range the sum may wrap round, as every saved sum does, but it never reads below none.
    SCOPED_TRACE(Concat(append.what, " saved as the largest count"));
    Context::ReplaceSave({});
    Store().SetLong(append.key, INT64_MAX);
    append.add();
    // Only the sign is checked. INT64_MAX plus 3 wraps round to a negative number, which has to be
    // read as zero or more.
    EXPECT_GE(append.read(), 0);
  }
}

TEST_F(DamagedCountRules, ADamagedMultiplierRateCacheOrTallyYieldsWhatNoneSavedYields) {
  const Fountain& fountain = *OilFountainSettings::Instance().GetFountain(OilFountainType::SMALL);
  const std::int64_t plainMoneyBonus = MoneyBonus::Amount();
  // With a bonus of zero, the comparison after the damage would prove nothing.
  ASSERT_GT(plainMoneyBonus, 0);
  for (const std::int64_t damaged : {std::int64_t{-1}, std::int64_t{-250}, INT64_MIN}) {
    SCOPED_TRACE(damaged);
    Context::ReplaceSave({});
    // All three values are exact as doubles, INT64_MIN being a power of two, so the rates are
    // damaged by the same amounts as the counts.
    const auto damagedDouble = static_cast<double>(damaged);
    OilFountainUtils::SetDronUpgradeMultiplicator(damagedDouble);
    ContractUtils::SetContractCourse(damaged);
    // The cached lowest prices are written by key. The money bonus is then compared with the
    // amount read before they were damaged.
    Store().SetDouble("MachineUpgradeUtils.MACHINE_UPGRADE_MIN_PRICE", damagedDouble);
    Store().SetDouble("UpgradeUtils.LOCATION_UPGRADE_MIN_PRICE", damagedDouble);
    Store().SetLong("ProgressResetUtils.RESTARTS", damaged);
    ForgeUtils::SetForgeCreatedPartsCount(ConstructorType::BRONZE, damaged);
    // A healthy tally beside the damaged one shows that bronze is left out of the total instead of
    // being subtracted: with -1 a plain sum would be 2, not 3.
    ForgeUtils::SetForgeCreatedPartsCount(ConstructorType::SILVER, 3);

    EXPECT_EQ(GoldenOilUtils::GetMiniPumpExtraction(fountain), 0);
    EXPECT_EQ(ContractUtils::GetContractCourse(), 0);
    EXPECT_EQ(MoneyBonus::Amount(), plainMoneyBonus);
    // No restarts mean a multiplier of 1 now and 2 after the next reset, which is what the restart
    // added below has to bring.
    EXPECT_EQ(ProgressResetUtils::GetCurrentMultiplier(), 1);
    EXPECT_EQ(ProgressResetUtils::GetNextMultiplier(), 2);
    EXPECT_EQ(ForgeUtils::GetForgeCreatedPartsCount(ConstructorType::BRONZE), 0);
    EXPECT_EQ(ForgeUtils::GetCompletedCount(), 3);

    // What is added next counts from none, so that neither a reset nor a part is lost in the damaged row.
    ProgressResetUtils::AppendRestarts();
    EXPECT_EQ(ProgressResetUtils::GetCurrentMultiplier(), 2);
    EXPECT_EQ(ForgeUtils::AppendCreatedPartsCount(ConstructorType::BRONZE, 1), 1);
  }
}

TEST_F(DamagedCountPumpTest, ADamagedWorkerCountPumpsAsNoneAndTheCounterFollowsTheSavedOil) {
  Play("mid", "home", [] { Context::DataHelper().SetLong(MachineKey(MachineUpgradeType::PUMP_WORKER), INT64_MIN); });
  UntilPumpStands();
  // A drop pays whole oil, so the fraction is cut off before the strokes are counted. At 1.5 a
  // drop, two strokes pay 2 and not 3.
  const double perDrop = std::trunc(MachineUtils::GetMachineExtraction());
  // If a drop were worth nothing, the strokes below would match without paying.
  ASSERT_GT(perDrop, 0);

  EXPECT_EQ(Earned([this] {
              Stroke();
              Stroke();
            }),
            2 * perDrop);
  const double oil = Context::Wallet().GetCounterValue(CounterType::OIL);
  EXPECT_GT(oil, 0);
  // The target is the value that the counter is heading for, so the check does not depend on how
  // far the label has got.
  EXPECT_EQ(Scenes::FindNamed("oilCounter/label")->Get<CounterText>()->TargetValue(), oil);
}

}  // namespace
}  // namespace Korvane::Gushmore
