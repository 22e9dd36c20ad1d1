#include <cmath>
#include <cstdint>
#include <string>

#include "engine/base/format.h"
#include "extraction/containers/container_utils.h"
#include "extraction/machines/machine_utils.h"
#include "extraction/passive/passive_extraction_utils.h"
#include "extraction/ruby_places/diamond_extraction_places_container.h"
#include "extraction/ruby_places/diamond_extraction_utils.h"
#include "extraction/upgrades/location_upgrade_utils.h"
#include "extraction/upgrades/machine_upgrade_utils.h"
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
