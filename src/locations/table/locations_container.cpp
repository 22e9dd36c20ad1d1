/*
 * Holds the fixed table of locations and finds rows in it by type, container or scene name. The
 * lookups go through GetAll, whose static vector is built on the first call and is const, so the
 * references and pointers handed out stay valid while the program runs and must not be deleted.
 */
#include "locations/table/locations_container.h"

#include <algorithm>

#include "core/catalogue/catalogue.h"

namespace Korvane::Gushmore {
namespace {

// Both ends are included, and order means enum value: an upgrade declared between first and last
// joins the location's list by itself, and moving an enumerator can change which location owns it.
// With first after last the list is empty.
std::vector<LocationUpgradeType> Range(LocationUpgradeType first, LocationUpgradeType last) {
  std::vector<LocationUpgradeType> types = EnumValues<LocationUpgradeType>();
  std::erase_if(types, [=](LocationUpgradeType type) { return type < first || type > last; });
  return types;
}

}  // namespace

const Location& LocationsContainer::Get(LocationType type) { return RowOf(GetAll(), type); }

// A row with price 0 and 0 minutes counts as open in LocationUtils::IsOpened. Rows are not in enum
// order, so a type's value must not be used as an index.
const std::vector<Location>& LocationsContainer::GetAll() {
  using enum LocationType;
  using Up = LocationUpgradeType;
  // clang-format off
  static const std::vector<Location> kRows = {
    // type, price, unlock minutes, container, scene, upgrades
    {HOME, 0, 0, ContainerType::HOME, "home", Range(Up::BARREL_BARREL, Up::BARREL_BRAND)},
    {DESERT, 150, 0, ContainerType::DESERT, "desert", Range(Up::DESERT_OILPUMP, Up::DESERT_ASSISTANT)},
    {SEA, 6'000, 0, ContainerType::SEA, "sea", Range(Up::SEA_PLATFORM, Up::SEA_ASSISTANT)},
    {WAR, 5'000'000, 0, ContainerType::WAR, "war", Range(Up::WAR_OILPUMP, Up::WAR_ASSISTANT)},
    {MOON, 1'300'000'000, 0, ContainerType::MOON, "moon", Range(Up::MOON_STATION, Up::MOON_ASSISTANT)},
    {ASTEROID, 3'800'000'000, 0, ContainerType::ASTEROID, "asteroid", Range(Up::ASTEROID_ROBOT, Up::ASTEROID_ASSISTANT)},
    {BANK, 0, 0, ContainerType::NONE, "bank", {}},
    {ISLAND, 0, 360, ContainerType::NONE, "island", Range(Up::ISLAND_HOME_AREA, Up::ISLAND_YACHT_THREE)},
    {UNDERWATER, 250'000'000, 0, ContainerType::UNDERWATER, "underwater", Range(Up::UNDERWATER_PIPE, Up::UNDERWATER_ASSISTANT)},
    {SIBERIA, 770'000, 0, ContainerType::SIBERIA, "siberia", Range(Up::SIBERIA_STANDS, Up::SIBERIA_ASSISTANT)},
    {CASINO, 0, 0, ContainerType::NONE, "casino", {}},
    {JUNGLE, 125'000'000'000, 0, ContainerType::JUNGLE, "jungle", Range(Up::JUNGLE_WELL, Up::JUNGLE_ECOLOGY)},
    {MAP, 0, 0, ContainerType::NONE, "map", {}},
    {BIG_CITY, 0, 240, ContainerType::NONE, "big_city", {}},
    {TAX, 0, 0, ContainerType::NONE, "tax", {}},
    {LABORATORY, 333, 30, ContainerType::NONE, "laboratory", {}},
    {MINE, 444, 30, ContainerType::MINE, "mine", Range(Up::MINE_STORAGE, Up::MINE_BIG_DYNAMITE_PLANT)},
    {CAVE, 7'500'000'000, 0, ContainerType::CAVE, "cave", Range(Up::CAVE_BALK, Up::CAVE_ROUND_STORAGE)},
    {FORGE, 0, 720, ContainerType::NONE, "forge", {}},
    {MARS, 25'000'000'000, 0, ContainerType::MARS, "mars", Range(Up::MARS_MODULE, Up::MARS_ASSISTANT)},
    {EVENT_SAND_DUNES, 0, 0, ContainerType::NONE, "sand_dunes", Range(Up::SAND_DUNES_UPGRADE_1, Up::SAND_DUNES_UPGRADE_5)},
  };
  // clang-format on
  return kRows;
}

// Several rows share ContainerType::NONE, so asking for it yields the bank, the first of them, and
// not null.
const Location* LocationsContainer::Get(ContainerType containerType) {
  const auto found = std::ranges::find(GetAll(), containerType, &Location::containerType);
  return found == GetAll().end() ? nullptr : &*found;
}

// Compares the whole name with case, and the name need not follow the type: EVENT_SAND_DUNES is
// found by "sand_dunes".
const Location* LocationsContainer::FindByScene(std::string_view sceneName) {
  const auto found = std::ranges::find(GetAll(), sceneName, &Location::sceneName);
  return found == GetAll().end() ? nullptr : &*found;
}

}  // namespace Korvane::Gushmore
