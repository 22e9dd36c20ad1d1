/*
 * Compares what the info windows show with the game tables behind them, so that a changed number
 * or a new entry cannot leave the display out of date. The tests walk the containers of pumps,
 * barrels, upgrades and locations and look up the matching setup, text or template for an entry.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/content/data.h"
#include "engine/text/localization.h"
#include "extraction/container_views/home_containers_prefabs_container.h"
#include "extraction/containers/home_container_info_setups.h"
#include "extraction/containers/home_containers_container.h"
#include "extraction/machines/machine_info_setups.h"
#include "extraction/machines/machines_container.h"
#include "extraction/upgrades/machine_upgrades_container.h"
#include "locations/table/location_info_setup.h"
#include "locations/table/locations_container.h"

namespace Korvane::Gushmore {
namespace {

// Effects and bonus values are parallel lists, matched by position. An effect that is not listed
// counts as the factor 1, so equipment with another factor has to list it. A value list that is
// too short throws at the lookup.
template <class Setup>
float ShownValue(const Setup& setup, BarrelEffect effect) {
  const auto found = std::ranges::find(setup.effects, effect);
  return found == setup.effects.end() ? 1 : setup.bonusValues.at(found - setup.effects.begin());
}

// Expectations instead of assertions, so one run reports all the missing texts.
void ExpectTexts(const UpgradeInfoSetup& info) {
  EXPECT_TRUE(Localization::Has(info.nameKey)) << info.nameKey;
  EXPECT_TRUE(Localization::Has(info.descriptionKey)) << info.descriptionKey;
}

TEST(InfoSetups, EveryLocationAndUpgradeHasItsPictureAndTexts) {
  for (const MachineUpgrade& upgrade : MachineUpgradesContainer::GetAll())
    ExpectTexts(UpgradeInfoSetup::Of(upgrade.type));
  for (const Location& location : LocationsContainer::GetAll()) {
    EXPECT_TRUE(Localization::Has(LocationInfoSetup{location.type}.NameKey())) << location.sceneName;
    for (const LocationUpgradeType upgrade : location.upgrades) ExpectTexts(UpgradeInfoSetup::Of(upgrade));
  }
}

TEST(InfoSetups, EquipmentShowsTheFactorsThatItHas) {
  // The field is the upper end of a random draw, so a smaller number means better odds. That is
  // why the normal pump's number is divided by the pump's own: half the bound has to be shown as a
  // factor of 2.
  const double plainOdds = MachinesContainer::Get(MachineType::NORMAL).diamondMaxRandom;
  for (const Machine& machine : MachinesContainer::GetAll()) {
    const MachineInfoSetup& setup = MachineInfoSetups::Shipped().Get(machine.type);
    EXPECT_FLOAT_EQ(ShownValue(setup, BarrelEffect::Oil), machine.extractionMultiplier) << setup.nameKey.Name();
    EXPECT_FLOAT_EQ(ShownValue(setup, BarrelEffect::Diamonds), plainOdds / machine.diamondMaxRandom)
        << setup.nameKey.Name();
  }
  for (const HomeContainer& barrel : HomeContainersContainer::GetAll()) {
    const HomeContainerInfoSetup& setup = HomeContainerInfoSetups::Shipped().Get(barrel.type);
    EXPECT_FLOAT_EQ(ShownValue(setup, BarrelEffect::Capacity), barrel.volumeMultiplier) << setup.nameKey.Name();
    EXPECT_FLOAT_EQ(ShownValue(setup, BarrelEffect::Speed), barrel.extractionMultiplier) << setup.nameKey.Name();
  }
}

TEST(InfoSetups, OnlyTheRobotBarrelHasATemplateOfItsOwnAndNoneIsMissing) {
  const auto& templates = Data::Get<HomeContainersPrefabsContainer>("extraction/barrel_templates");
  for (const HomeContainer& barrel : HomeContainersContainer::GetAll()) {
    const Template* source = templates.GetBarrelReference(barrel.type);
    // Asserted because the template is dereferenced next.
    ASSERT_NE(source, nullptr) << EnumName(barrel.type);
    EXPECT_EQ(source->Name(),
              barrel.type == HomeContainerType::AUTO ? "extraction/auto_barrel" : "extraction/home_barrel");
  }
  // NONE has to give null and not fall back to the common template.
  EXPECT_EQ(templates.GetBarrelReference(HomeContainerType::NONE), nullptr);
}

}  // namespace
}  // namespace Korvane::Gushmore
