#include <cmath>
#include <cstdint>
#include <string>

#include "core/reset/progress_reset_utils.h"
#include "engine/base/format.h"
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
#include "progression/bonuses/money_bonus.h"
#include "progression/forge/forge_utils.h"
#include "support/pump_test.h"
#include "support/rules_test.h"
#include "ui/counters/counter_text.h"

namespace Korvane::Gushmore {
namespace {

using DamagedCountRules = RulesTest;
using DamagedCountPumpTest = PumpTest;

std::string MachineKey(MachineUpgradeType type) { return Concat("MachineUpgradeUtils.UPGRADE_COUNTER_", type); }
std::string LocationKey(LocationUpgradeType type) { return Concat("UpgradeUtils.UPGRADE_COUNTER_", type); }

/// Writes the value into every upgrade count, every container's filling and every ruby place's yield.
void Damage(std::int64_t value) {
  for (const MachineUpgradeType type : EnumValues<MachineUpgradeType>())
    Context::DataHelper().SetLong(MachineKey(type), value);
  for (const LocationUpgradeType type : EnumValues<LocationUpgradeType>())
    Context::DataHelper().SetLong(LocationKey(type), value);
  for (const ContainerType type : EnumValues<ContainerType>())
    Context::DataHelper().SetLong(Concat("ContainerUtils.CONTAINER_FILLING_", type), value);
  for (const DiamondExtractionPlaceData& place : DiamondExtractionPlacesContainer::GetAll())
    DiamondExtractionUtils::SetExtractedDiamonds(place.type, value);
}

TEST_F(DamagedCountRules, ACountBelowZeroYieldsWhatNoneBoughtYields) {
  const double plainDrop = MachineUtils::GetMachineExtraction();
  for (const std::int64_t damaged : {std::int64_t{-1}, std::int64_t{-250}, INT64_MIN}) {
    SCOPED_TRACE(damaged);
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

    EXPECT_EQ(MachineUpgradeUtils::AppendUpgrades(MachineUpgradeType::PUMP_WORKER, 1), 1);
    EXPECT_EQ(LocationUpgradeUtils::AppendUpgrades(LocationUpgradeType::DESERT_ARAB, 1), 1);
    EXPECT_EQ(PassiveExtractionUtils::GetPassiveExtraction(),
              LocationUpgradesContainer::Get(LocationUpgradeType::DESERT_ARAB).passiveExtractionBonus);

    MachineUpgradeUtils::ClearState();
    LocationUpgradeUtils::ClearState();
    EXPECT_EQ(Store().GetLong(MachineKey(MachineUpgradeType::PUMP_WORKER)), 0);
    EXPECT_EQ(Store().GetLong(MachineKey(MachineUpgradeType::PUMP_CLEAN)), 0);
    EXPECT_EQ(Store().GetLong(LocationKey(LocationUpgradeType::DESERT_ARAB)), 0);
    EXPECT_EQ(Store().GetLong(LocationKey(LocationUpgradeType::SEA_PLATFORM)), 0);
  }
}

TEST_F(DamagedCountRules, ADamagedMultiplierRateCacheOrTallyYieldsWhatNoneSavedYields) {
  const Fountain& fountain = *OilFountainSettings::Instance().GetFountain(OilFountainType::SMALL);
  const std::int64_t plainMoneyBonus = MoneyBonus::Amount();
  ASSERT_GT(plainMoneyBonus, 0);
  for (const std::int64_t damaged : {std::int64_t{-1}, std::int64_t{-250}, INT64_MIN}) {
    SCOPED_TRACE(damaged);
    Context::ReplaceSave({});
    const auto damagedDouble = static_cast<double>(damaged);
    OilFountainUtils::SetDronUpgradeMultiplicator(damagedDouble);
    ContractUtils::SetContractCourse(damaged);
    Store().SetDouble("MachineUpgradeUtils.MACHINE_UPGRADE_MIN_PRICE", damagedDouble);
    Store().SetDouble("UpgradeUtils.LOCATION_UPGRADE_MIN_PRICE", damagedDouble);
    Store().SetLong("ProgressResetUtils.RESTARTS", damaged);
    ForgeUtils::SetForgeCreatedPartsCount(ConstructorType::BRONZE, damaged);
    ForgeUtils::SetForgeCreatedPartsCount(ConstructorType::SILVER, 3);

    EXPECT_EQ(GoldenOilUtils::GetMiniPumpExtraction(fountain), 0);
    EXPECT_EQ(ContractUtils::GetContractCourse(), 0);
    EXPECT_EQ(MoneyBonus::Amount(), plainMoneyBonus);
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
  const double perDrop = std::trunc(MachineUtils::GetMachineExtraction());
  ASSERT_GT(perDrop, 0);

  EXPECT_EQ(Earned([this] {
              Stroke();
              Stroke();
            }),
            2 * perDrop);
  const double oil = Context::Wallet().GetCounterValue(CounterType::OIL);
  EXPECT_GT(oil, 0);
  EXPECT_EQ(Scenes::FindNamed("oilCounter/label")->Get<CounterText>()->TargetValue(), oil);
}

}  // namespace
}  // namespace Korvane::Gushmore
