/*
 * Fills the "early", "mid" and "late" presets with money, places, upgrades and tools. The three
 * steps run on top of each other, since "late" first applies "mid" and that applies "early". Some
 * helpers set a value outright and others add to it, so each step has to be read together with the
 * ones before it.
 */
#include <algorithm>
#include <initializer_list>
#include <utility>

#include "core/boot/context.h"
#include "core/reset/progress_reset_utils.h"
#include "core/wallet/counter_manager.h"
#include "driver/presets.h"
#include "extraction/containers/home_container_utils.h"
#include "extraction/machines/machine_utils.h"
#include "extraction/upgrades/location_upgrade_utils.h"
#include "extraction/upgrades/machine_upgrade_utils.h"
#include "locations/city/city_balance.h"
#include "locations/mine/mine_utils.h"
#include "locations/table/location_utils.h"

namespace Korvane::Gushmore {
namespace {

using enum LocationType;

/// The places whose waits the tutorial starts.
constexpr LocationType kTimedPlaces[] = {MINE, LABORATORY, FORGE, BIG_CITY};

// Sets amounts and does not add them, so a later preset replaces what its base gave: DIAMONDS go
// from 20 to 150 to 25000. A counter left out of the list is not touched here.
void SetBalances(std::initializer_list<std::pair<CounterType, double>> balances) {
  for (const auto& [type, amount] : balances) Context::Wallet().SetCounterValue(type, amount);
}

void Acquire(LocationType type) {
  // A place that has been visited counts as acquired, so calling this again for it changes
  // nothing.
  if (LocationUtils::GetVisitsCount(type) > 0) return;
  if (const Ticks wait = LocationsContainer::Get(type).UnlockDuration(); wait > 0) {
    // Puts the start of the wait exactly its own length into the past, so it has just run out.
    // With a wait of 600 ticks, the start lies 600 ticks before now. Places without a wait skip
    // this.
    LocationUtils::SetStartUnlockTime(type, Clock::UtcTicks() - wait);
  }
  LocationUtils::SetOpened(type, true);
  LocationUtils::SetVisits(type, 1);
  LocationUpgradeUtils::ApplyFirstRequiredLocationUpgrade(type);
}

/// Buys the location's first upgrades, each once.
void Build(LocationType type, std::size_t count) {
  // Works on a copy, so that shortening the list leaves the location's own upgrades as they are.
  std::vector<LocationUpgradeType> upgrades = LocationsContainer::Get(type).upgrades;
  // Without the minimum, asking for 7 upgrades of a place with 4 would lengthen the list with
  // made-up values.
  upgrades.resize(std::min(count, upgrades.size()));
  for (const LocationUpgradeType upgrade : upgrades) LocationUpgradeUtils::SetUpgrades(upgrade, 1);
}

/// Adds levels to the first pump upgrades.
void ImprovePump(std::size_t kinds, int levels) {
  // Levels are appended, not set: the first upgrade is given 1 by Early, 4 more by Mid and 10 more
  // by Late. Asking for more kinds than exist makes at() throw.
  for (std::size_t index = 0; index < kinds; ++index)
    MachineUpgradeUtils::AppendUpgrades(MachineUpgradesContainer::GetAll().at(index), levels);
}

void Early() {
  using enum CounterType;
  SetBalances({{MONEY, 100}, {DIAMONDS, 20}});
  Build(HOME, 1);
  ImprovePump(1, 1);
  // Only starts the waits and leaves these places unopened. Mid later acquires the same places,
  // which moves the start of each wait into the past.
  for (const LocationType type : kTimedPlaces) LocationUtils::StartUnlock(type);
  MineUtils::SetFirstMeet();
}

void Mid() {
  using enum CounterType;
  SetBalances({{OIL, 250'000},
               {MONEY, 3'000'000},
               {DIAMONDS, 150},
               {RUBIES, 120},
               {DETAILS, 10},
               {CASINO_TOKENS, 500},
               {CASINO_TICKETS, 10},
               {LABORATORY_VALUES, 30}});
  for (const LocationType type : kTimedPlaces) Acquire(type);
  // These are not among the timed places, so Early did nothing for them.
  for (const LocationType type : {CASINO, DESERT, SEA, SIBERIA}) Acquire(type);
  Build(HOME, 7);
  Build(DESERT, 7);
  Build(SEA, 4);
  Build(SIBERIA, 5);
  LocationUpgradeUtils::SetUpgrades(LocationUpgradeType::MINE_PICKS_PLANT, 1);
  ImprovePump(5, 4);
  for (const auto tool : {MineGameToolType::PICK, MineGameToolType::DYNAMITE, MineGameToolType::DYNAMITE_BIG})
    MineUtils::AppendAmount(tool, 10);
  CityBalance::SetSavedLevel(CityUpgradeType::City, 8);
}

void Late() {
  using enum CounterType;
  SetBalances({{OIL, 4e9},
               {MONEY, 2e12},
               {DIAMONDS, 25'000},
               {RUBIES, 40'000},
               {DETAILS, 900},
               {CASINO_TOKENS, 50'000},
               {CASINO_TICKETS, 100},
               {LABORATORY_VALUES, 2'000}});
  // The island opens only to a player who has started over.
  ProgressResetUtils::AppendRestarts();
  for (const Location& location : LocationsContainer::GetAll()) {
    // The dunes are built during their event.
    if (location.type == EVENT_SAND_DUNES || location.type == TAX) continue;
    Acquire(location.type);
    // Runs even for places that Mid acquired and Acquire therefore skips, so those that were
    // partly built get the rest of their upgrades.
    Build(location.type, location.upgrades.size());
  }
  // The count comes from the container itself, so every pump upgrade is reached and the index
  // stays in range.
  ImprovePump(MachineUpgradesContainer::GetAll().size(), 10);
  for (const Machine& machine : MachinesContainer::GetAll()) MachineUtils::SetMachineOwned(machine, true);
  for (const HomeContainer& barrel : HomeContainersContainer::GetAll())
    HomeContainerUtils::SetHomeContainerOwned(barrel, true);
  // Replaces the level 8 that Mid saved.
  CityBalance::SetSavedLevel(CityUpgradeType::City, 60);
  CityBalance::SetSavedLevel(CityUpgradeType::Boat, 30);
  CityBalance::SetSavedLevel(CityUpgradeType::Farm, 30);
}

const bool kEarly = Presets::Add("early", Early);
const bool kMid = Presets::Add("mid", Mid);
const bool kLate = Presets::Add("late", Late);

}  // namespace
}  // namespace Korvane::Gushmore
