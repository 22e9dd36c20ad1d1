/*
 * Holds the fixed catalogue of location upgrades and gives access to it by type, by list of types
 * or as a whole. The table is built once, on the first call of GetAll, and both Get overloads read
 * from it. A purchase does not alter a row: counts live in the saved data, and
 * LocationUpgradeUtils combines the two into prices and availability. The first prices of the home
 * barrel are kept apart from the table, since they follow a fixed series instead of the growth
 * formula.
 */
#include "extraction/upgrades/location_upgrades_container.h"

#include "core/catalogue/catalogue.h"

namespace Korvane::Gushmore {
namespace {

// Prices in ordinary money. The figure in a row is a base that GetPrice multiplies by the growth
// for the count already bought, so BARREL_PETROL with its 270 costs 540 where the growth factor is
// 2. These are the only rows that UpdateMinUpgradePrice looks at, and there a base of 0, as in
// DESERT_BARREL and the sand dunes rows, is passed over so that a free upgrade does not become the
// lowest price.
constexpr PriceType kMoney = PriceType::MONEY;
// Prices counted in rubies. GetPrice returns them as a bare number with no sign of the currency,
// so a caller has to look at priceType before comparing or charging: the 100 of SEA_NANOTECHNOLOGY
// is not cheaper than the 2'000 of SEA_TANKER in any useful sense. If the search for the lowest
// money price took these rows in, ISLAND_HOME_AREA with its 5 would undercut BARREL_PETROL with
// its 270.
constexpr PriceType kRubies = PriceType::DIAMONDS_RUBIN;
// Prices written in diamonds but charged in money. GetPrice multiplies the base by the current
// diamond price, so the cost of such a row moves with the game balance even while its count stays
// the same: JUNGLE_TRAILER with 19 comes to 19'000 at a diamond price of 1'000 and a growth factor
// of 1, and to 38'000 once the diamond price is 2'000. Only the jungle rows use it, and the stored
// lowest price does not take them into account.
constexpr PriceType kDiamondsInMoney = PriceType::MONEY_BY_DIAMOND_PRICE;

}  // namespace

// Returns a reference into the table itself, not a copy. It stays valid until the program shuts
// down, because the table is constant once built and its rows never move, so callers may hold on
// to it. NONE marks the absence of an upgrade and has no row: a value that may be NONE, such as a
// dependency or the result of ConvertContainerTypeToUpgrade, should be compared with it before a
// lookup. A new upgrade type likewise needs a row before it is looked up here.
const LocationUpgrade& LocationUpgradesContainer::Get(LocationUpgradeType type) { return RowOf(GetAll(), type); }

// Values are matched to the fields of LocationUpgrade by position, so a new or moved field means
// changing every row, and two swapped bonuses would still compile. Only home rows are reusable;
// the others can be bought once, at the growth for a count of 0. Each dependency belongs to the
// same location and stands above the row that names it, so every chain ends at NONE and none runs
// in a circle. Bonuses are per purchase: the passive column of the desert adds up to 4'500 once
// everything there is bought. The jungle, mine, island and sand dunes rows carry no bonus.
const std::vector<LocationUpgrade>& LocationUpgradesContainer::GetAll() {
  using enum LocationUpgradeType;
  // clang-format off
  static const std::vector<LocationUpgrade> kRows = {
    // type, reusable, base price, currency, dependency, passive oil, container volume, container rate

    // Home
    {BARREL_BARREL,      false,             5, kMoney, NONE,          0,        200,     1},
    {BARREL_PETROL,      true,            270, kMoney, BARREL_BARREL, 0,        400,     0},
    {BARREL_PETROL_SALE, true,          2'000, kMoney, BARREL_BARREL, 0,          0,     1},
    {BARREL_OILS,        true,          3'200, kMoney, BARREL_BARREL, 0,      2'000,     0},
    {BARREL_OILS_SALE,   true,         13'500, kMoney, BARREL_BARREL, 0,          0,     4},
    {BARREL_STATION,     true,         51'500, kMoney, BARREL_BARREL, 0,      6'000,     7},
    {BARREL_STOCK,       true,         65'000, kMoney, BARREL_BARREL, 0,     36'000,     0},
    {BARREL_DELIVERY,    true,        400'000, kMoney, BARREL_BARREL, 0,          0,    20},
    {BARREL_OILBASES,    true,        800'000, kMoney, BARREL_BARREL, 0,    150'000,     0},
    {BARREL_FACTORY,     true,     13'100'000, kMoney, BARREL_BARREL, 0,  1'000'000,    75},
    {BARREL_BANK,        false,   300'000'000, kMoney, BARREL_BARREL, 0,  6'000'000,   250},
    {BARREL_SELLER,      false,   900'000'000, kMoney, BARREL_BARREL, 0, 35'000'000,     0},
    {BARREL_BRAND,       false, 3'000'000'000, kMoney, BARREL_BARREL, 0,          0, 1'500},

    // Desert
    {DESERT_OILPUMP,     false,        850, kMoney, NONE,              10,       0,  0},
    {DESERT_BARREL,      false,          0, kMoney, DESERT_OILPUMP,     0,  20'000,  5},
    {DESERT_TOWER,       false,      1'000, kMoney, DESERT_OILPUMP,    10,       0,  0},
    {DESERT_ECOLOGY,     false,      4'000, kMoney, DESERT_OILPUMP,    20,  30'000,  0},
    {DESERT_ARAB,        false,     10'000, kMoney, DESERT_OILPUMP,    50,       0,  0},
    {DESERT_SHEIKH,      false,     95'000, kMoney, DESERT_OILPUMP,   100,       0,  5},
    {DESERT_PIPELINE,    false,  1'300'000, kMoney, DESERT_OILPUMP,   360,       0,  0},
    {DESERT_UNDERGROUND, false,  3'000'000, kMoney, DESERT_OILPUMP,     0, 200'000,  5},
    {DESERT_FACTORY,     false, 24'000'000, kMoney, DESERT_OILPUMP, 1'000,       0,  0},
    {DESERT_ASSISTANT,   false, 60'000'000, kMoney, DESERT_ARAB,    2'950,       0, 30},

    // Sea
    {SEA_PLATFORM,           false,     200'000, kMoney,  NONE,            25,       0,  0},
    {SEA_TANKER,             false,       2'000, kMoney,  SEA_PLATFORM,     0, 250'000, 10},
    {SEA_MOREPLATFORM,       false,      50'000, kMoney,  SEA_PLATFORM,    40,       0,  5},
    {SEA_HELICOPTERTANKER,   false,     560'000, kMoney,  SEA_PLATFORM,   100,       0,  0},
    {SEA_MORETANKER,         false,   1'520'000, kMoney,  SEA_PLATFORM,     0, 450'000, 20},
    {SEA_HELICOPTERPLATFORM, false,   3'800'000, kMoney,  SEA_PLATFORM,   360,       0,  0},
    {SEA_NANOTECHNOLOGY,     false,         100, kRubies, SEA_PLATFORM,   775,       0,  5},
    {SEA_ECOLOGY,            false,  24'000'000, kMoney,  SEA_PLATFORM, 1'500,       0,  5},
    {SEA_WATERTOOIL,         false, 110'000'000, kMoney,  SEA_PLATFORM, 2'000,       0,  0},
    {SEA_ASSISTANT,          false, 170'000'000, kMoney,  SEA_PLATFORM, 4'200,       0, 20},

    // War
    {WAR_OILPUMP,   false,     6'000'000, kMoney, NONE,          200,         0,  0},
    {WAR_BARREL,    false,     1'300'000, kMoney, WAR_OILPUMP,     0, 1'000'000, 40},
    {WAR_TOWER,     false,     3'400'000, kMoney, WAR_OILPUMP,   550,         0,  0},
    {WAR_CLEAN,     false,     8'200'000, kMoney, WAR_OILPUMP, 1'000,         0,  0},
    {WAR_PANZER1,   false,    59'000'000, kMoney, WAR_OILPUMP, 2'300,         0, 60},
    {WAR_LIQUIDATE, false,   168'000'000, kMoney, WAR_OILPUMP, 3'300, 2'000'000, 60},
    {WAR_PANZER2,   false,   568'000'000, kMoney, WAR_OILPUMP, 4'000,         0, 70},
    {WAR_SOLDIERS,  false, 1'200'000'000, kMoney, WAR_OILPUMP, 5'500,         0,  0},
    {WAR_STORAGE,   false, 1'800'000'000, kMoney, WAR_OILPUMP,     0, 3'000'000, 40},
    {WAR_ASSISTANT, false, 2'400'000'000, kMoney, WAR_OILPUMP, 6'150,         0, 30},

    // Moon
    {MOON_STATION,        false,    300'000'000, kMoney,  NONE,             0,  5'000'000,  30},
    {MOON_PUMP,           false,    600'000'000, kMoney,  MOON_STATION,   400,          0,   0},
    {MOON_BARREL,         false,             90, kRubies, MOON_PUMP,        0,  8'000'000,  80},
    {MOON_COMMAND,        false,  2'400'000'000, kMoney,  MOON_STATION, 1'900,          0,  50},
    {MOON_TRANSPORTATION, false,            210, kRubies, MOON_STATION, 2'900,          0,  70},
    {MOON_WORKER,         false,            344, kRubies, MOON_STATION, 4'200,          0,  70},
    {MOON_FACTORY,        false, 15'000'000'000, kMoney,  MOON_STATION, 6'000,          0,  70},
    {MOON_STORAGE,        false,            278, kRubies, MOON_STATION,     0, 20'000'000,  70},
    {MOON_OWNER,          false, 30'000'000'000, kMoney,  MOON_STATION, 9'000,          0,   0},
    {MOON_ASSISTANT,      false, 12'000'000'000, kMoney,  MOON_STATION, 4'000,          0, 150},

    // Asteroid
    {ASTEROID_ROBOT,           false,    600'000'000, kMoney,  NONE,                          0, 10'000'000,  50},
    {ASTEROID_PUMP,            false,             14, kRubies, ASTEROID_ROBOT,              600,          0,   0},
    {ASTEROID_BARREL_PLATFORM, false,  6'000'000'000, kMoney,  ASTEROID_PUMP,                 0, 10'000'000,  80},
    {ASTEROID_BAREL,           false,            121, kRubies, ASTEROID_BARREL_PLATFORM,      0, 10'000'000,  80},
    {ASTEROID_PIPE,            false,            125, kRubies, ASTEROID_BAREL,                0, 10'000'000, 100},
    {ASTEROID_LOCATOR,         false,            143, kRubies, ASTEROID_PIPE,             1'200,          0,  10},
    {ASTEROID_SHIP_1,          false,            138, kRubies, ASTEROID_PIPE,             2'500,          0,  20},
    {ASTEROID_ROCKET_STATION,  false,            176, kRubies, ASTEROID_PIPE,             4'200,          0,   0},
    {ASTEROID_SHIP_2,          false,            191, kRubies, ASTEROID_PIPE,             6'300,          0,  30},
    {ASTEROID_ROCKET,          false,            110, kRubies, ASTEROID_ROCKET_STATION,       0,          0,  40},
    {ASTEROID_LOCATOR_BIG,     false,            134, kRubies, ASTEROID_PIPE,             8'200,          0,  50},
    {ASTEROID_SHIP_3,          false,            192, kRubies, ASTEROID_PIPE,            10'000,          0, 120},
    {ASTEROID_ASSISTANT,       false, 18'000'000'000, kMoney,  ASTEROID_SHIP_3,           4'000,          0,   0},

    // Underwater
    {UNDERWATER_PIPE, false, 6'000'000, kMoney, NONE, 350, 0, 0},
    {UNDERWATER_PUMP_PIPE, false, 50, kRubies, UNDERWATER_PIPE, 100, 0, 0},
    {UNDERWATER_PUMP, false, 60'000'000, kMoney, UNDERWATER_PUMP_PIPE, 300, 0, 0},
    {UNDERWATER_BARREL, false, 180, kRubies, UNDERWATER_PUMP, 0, 5'000'000, 150},
    {UNDERWATER_PUMP_FILTER, false, 48'000'000, kMoney, UNDERWATER_PUMP, 700, 0, 0},
    {UNDERWATER_TOWER, false, 216'000'000, kMoney, UNDERWATER_PUMP, 1'300, 0, 0},
    {UNDERWATER_BROKEN_SHIP, false, 140, kRubies, UNDERWATER_PUMP, 0, 0, 50},
    {UNDERWATER_ECOLOGY, false, 1'200'000'000, kMoney, UNDERWATER_PUMP, 1'800, 0, 0},
    {UNDERWATER_ROCKS, false, 240, kRubies, UNDERWATER_PUMP, 0, 3'000'000, 0},
    {UNDERWATER_PROTECTION, false, 2'520'000'000, kMoney, UNDERWATER_ROCKS, 2'350, 0, 30},
    {UNDERWATER_ADDITIONAL_PUMP_PIPE, false, 280, kRubies, UNDERWATER_ROCKS, 0, 0, 50},
    {UNDERWATER_ADDITIONAL_PUMP, false, 4'000'000'000, kMoney, UNDERWATER_ADDITIONAL_PUMP_PIPE, 3'000, 0, 0},
    {UNDERWATER_PIPE_FILTER, false, 7'000'000'000, kMoney, UNDERWATER_ROCKS, 3'900, 0, 0},
    {UNDERWATER_STORAGE, false, 8'000'000'000, kMoney, UNDERWATER_ROCKS, 0, 5'000'000, 70},
    {UNDERWATER_STATION, false, 9'500'000'000, kMoney, UNDERWATER_BROKEN_SHIP, 4'000, 0, 20},
    {UNDERWATER_PIPE_BATHYSCAPHE, false, 330, kRubies, UNDERWATER_STATION, 4'100, 0, 0},
    {UNDERWATER_BATHYSCAPHE, false, 480, kRubies, UNDERWATER_PIPE_BATHYSCAPHE, 0, 2'000'000, 30},
    {UNDERWATER_ASSISTANT, false, 7'000'000'000, kMoney, UNDERWATER_STATION, 5'100, 0, 30},

    // Siberia
    {SIBERIA_STANDS,             false,       240'000, kMoney,  NONE,                     30,         0,  0},
    {SIBERIA_PIPELINE,           false,       480'000, kMoney,  SIBERIA_STANDS,           40,         0,  0},
    {SIBERIA_PUMP_PIPE,          false,            20, kRubies, SIBERIA_PIPELINE,         50,         0,  0},
    {SIBERIA_PUMP,               false,     1'500'000, kMoney,  SIBERIA_PUMP_PIPE,        60,         0,  0},
    {SIBERIA_BARREL,             false,     4'000'000, kMoney,  SIBERIA_PUMP,              0,   700'000, 20},
    {SIBERIA_TOWER_1,            false,    14'000'000, kMoney,  SIBERIA_PUMP,            200,         0,  0},
    {SIBERIA_ADDITIONAL_PUMP,    false,           100, kRubies, SIBERIA_PUMP,            400,         0,  0},
    {SIBERIA_REMOVE_HOUSE,       false,    24'000'000, kMoney,  SIBERIA_PUMP,            250,         0, 40},
    {SIBERIA_REMOVE_FOREST,      false,    36'000'000, kMoney,  SIBERIA_PUMP,            500,         0,  0},
    {SIBERIA_PIPE_STORAGE,       false,    56'000'000, kMoney,  SIBERIA_REMOVE_HOUSE,  1'000,         0,  0},
    {SIBERIA_STORAGE,            false,   100'000'000, kMoney,  SIBERIA_PIPE_STORAGE,      0,   950'000, 40},
    {SIBERIA_FACTORY,            false,   192'000'000, kMoney,  SIBERIA_REMOVE_FOREST, 1'500, 1'100'000, 40},
    {SIBERIA_TOWER_2,            false,   288'000'000, kMoney,  SIBERIA_PUMP,          2'000,         0,  0},
    {SIBERIA_ADDITIONAL_STORAGE, false,   570'000'000, kMoney,  SIBERIA_REMOVE_HOUSE,      0, 1'750'000, 80},
    {SIBERIA_ECOLOGY,            false,   960'000'000, kMoney,  SIBERIA_FACTORY,       3'220,         0,  0},
    {SIBERIA_ASSISTANT,          false, 1'440'000'000, kMoney,  SIBERIA_FACTORY,       4'750,         0, 40},

    // Jungle, in the order of building
    {JUNGLE_WELL_CARRIAGE, false,   9, kDiamondsInMoney, NONE,                 0, 0, 0},
    {JUNGLE_WELL,          false,  38, kDiamondsInMoney, JUNGLE_WELL_CARRIAGE, 0, 0, 0},
    {JUNGLE_TRAILER_RAILS, false,  67, kDiamondsInMoney, JUNGLE_WELL,          0, 0, 0},
    {JUNGLE_TRAILER,       false,  19, kDiamondsInMoney, JUNGLE_TRAILER_RAILS, 0, 0, 0},
    {JUNGLE_PUMP_CARRIAGE, false,   9, kDiamondsInMoney, JUNGLE_TRAILER,       0, 0, 0},
    {JUNGLE_PUMP,          false,  96, kDiamondsInMoney, JUNGLE_PUMP_CARRIAGE, 0, 0, 0},
    {JUNGLE_PIPE,          false,  28, kDiamondsInMoney, JUNGLE_PUMP,          0, 0, 0},
    {JUNGLE_ECOLOGY,       false, 192, kDiamondsInMoney, JUNGLE_PIPE,          0, 0, 0},

    // Mine
    {MINE_STORAGE,              false,  1'000'000, kMoney, NONE,         0, 0, 0},
    {MINE_TRAIN,                false, 30'000'000, kMoney, MINE_STORAGE, 0, 0, 0},
    {MINE_PICKS_PLANT,          false,     20'000, kMoney, MINE_STORAGE, 0, 0, 0},
    {MINE_SMALL_DYNAMITE_PLANT, false,    120'000, kMoney, MINE_STORAGE, 0, 0, 0},
    {MINE_BIG_DYNAMITE_PLANT,   false,  1'000'000, kMoney, MINE_STORAGE, 0, 0, 0},

    // Cave
    {CAVE_BALK,          false,   750'000'000, kMoney,  NONE,                 800,           0,   0},
    {CAVE_CABIN,         false,            70, kRubies, CAVE_BALK,          1'000,           0,   0},
    {CAVE_PUMP,          false, 7'500'000'000, kMoney,  CAVE_CABIN,         1'000,           0,   0},
    {CAVE_BARREL,        false,           108, kRubies, CAVE_PUMP,              0,  10'000'000, 100},
    {CAVE_RAILWAY,       false,           128, kRubies, CAVE_BARREL,        2'200,           0,   0},
    {CAVE_VENTS,         false,           216, kRubies, CAVE_RAILWAY,       2'700,           0,  10},
    {CAVE_HANGING_PIPE,  false,           296, kRubies, CAVE_VENTS,         3'800,           0,  20},
    {CAVE_GENERATOR,     false,           384, kRubies, CAVE_HANGING_PIPE,  5'000,           0,   0},
    {CAVE_BARRIER,       false,           456, kRubies, CAVE_GENERATOR,     6'300,           0,  30},
    {CAVE_SIGN,          false,           552, kRubies, CAVE_BARRIER,       1'000,           0,  40},
    {CAVE_BARRELS,       false,           672, kRubies, CAVE_SIGN,          8'200,           0,  50},
    {CAVE_GROUND_PIPE,   false,           960, kRubies, CAVE_BARRELS,       8'000,           0,  60},
    {CAVE_CRANE,         false,         1'800, kRubies, CAVE_GROUND_PIPE,  10'000,           0,   0},
    {CAVE_TROLLEY,       false,         2'160, kRubies, CAVE_CRANE,        13'000,           0, 100},
    {CAVE_SMALL_PUMP,    false,         3'600, kRubies, CAVE_TROLLEY,       1'000,           0, 500},
    {CAVE_ROUND_STORAGE, false,         4'800, kRubies, CAVE_SMALL_PUMP,   18'000, 200'000'000,   0},

    // Mars
    {MARS_MODULE,              false,   2'500'000'000, kMoney,  NONE,                          0,  50'000'000,  80},
    {MARS_HOUSE,               false,   5'000'000'000, kMoney,  MARS_MODULE,                 600,           0,   0},
    {MARS_TUNNELS,             false,  30'000'000'000, kMoney,  MARS_HOUSE,                  800,           0,   0},
    {MARS_PUMP,                false,  50'000'000'000, kMoney,  MARS_TUNNELS,              1'000,           0,   0},
    {MARS_ANTENNA,             false,  40'000'000'000, kMoney,  MARS_PUMP,                 2'000,           0,   0},
    {MARS_BARREL,              false,  75'000'000'000, kMoney,  MARS_PUMP,                     0,  50'000'000, 150},
    {MARS_ROVER,               false,             500, kRubies, MARS_ANTENNA,              4'000,           0,   0},
    {MARS_SATELLITE1,          false, 175'000'000'000, kMoney,  MARS_ANTENNA,              7'000,           0,   0},
    {MARS_TREE1,               false, 100'000'000'000, kMoney,  MARS_ROVER,                1'000,           0,  25},
    {MARS_ADDITIONAL_PUMP_1,   false, 225'000'000'000, kMoney,  MARS_PUMP,                 8'000,           0,   0},
    {MARS_PLATFORM,            false, 300'000'000'000, kMoney,  MARS_SATELLITE1,           1'000,           0,  75},
    {MARS_TREE2,               false,             500, kRubies, MARS_TREE1,                1'000,           0, 100},
    {MARS_ADDITIONAL_BARREL_1, false, 400'000'000'000, kMoney,  MARS_BARREL,                   0, 150'000'000,   0},
    {MARS_SHUTTLE,             false, 500'000'000'000, kMoney,  MARS_PLATFORM,             1'000,           0, 250},
    {MARS_SATELLITE2,          false,             750, kRubies, MARS_SATELLITE1,           6'000,           0,   0},
    {MARS_TREE3,               false,             900, kRubies, MARS_TREE2,                1'000,           0, 630},
    {MARS_ADDITIONAL_PUMP_2,   false,           1'500, kRubies, MARS_ADDITIONAL_PUMP_1,    7'400,           0,   0},
    {MARS_ADDITIONAL_BARREL_2, false,           3'000, kRubies, MARS_ADDITIONAL_BARREL_1,      0, 250'000'000,   0},
    {MARS_ASSISTANT,           false,           5'000, kRubies, MARS_SHUTTLE,             15'200,           0,   0},

    // Island
    {ISLAND_HOME_AREA,        false,      5, kRubies, NONE,                   0, 0, 0},
    {ISLAND_HOME_ONE,         false,     10, kRubies, ISLAND_HOME_AREA,       0, 0, 0},
    {ISLAND_PARKING,          false,      7, kRubies, ISLAND_HOME_ONE,        0, 0, 0},
    {ISLAND_CAR_ONE,          false,     10, kRubies, ISLAND_PARKING,         0, 0, 0},
    {ISLAND_GOLF_COURSE,      false,     50, kRubies, ISLAND_PARKING,         0, 0, 0},
    {ISLAND_GOLF_CAR_ONE,     false,     25, kRubies, ISLAND_GOLF_COURSE,     0, 0, 0},
    {ISLAND_PIER,             false,     70, kRubies, ISLAND_GOLF_COURSE,     0, 0, 0},
    {ISLAND_YACHT_ONE,        false,    150, kRubies, ISLAND_PIER,            0, 0, 0},
    {ISLAND_HELICOPTER_AREA,  false,    300, kRubies, ISLAND_PIER,            0, 0, 0},
    {ISLAND_HELICOPTER_ONE,   false,  1'000, kRubies, ISLAND_HELICOPTER_AREA, 0, 0, 0},
    {ISLAND_HOME_TWO,         false,    400, kRubies, ISLAND_HOME_ONE,        0, 0, 0},
    {ISLAND_CAR_TWO,          false,    250, kRubies, ISLAND_CAR_ONE,         0, 0, 0},
    {ISLAND_GOLF_CAR_TWO,     false,    100, kRubies, ISLAND_GOLF_CAR_ONE,    0, 0, 0},
    {ISLAND_BEACH,            false,  1'500, kRubies, ISLAND_HELICOPTER_AREA, 0, 0, 0},
    {ISLAND_YACHT_TWO,        false,    500, kRubies, ISLAND_BEACH,           0, 0, 0},
    {ISLAND_HELICOPTER_TWO,   false,  2'000, kRubies, ISLAND_HELICOPTER_ONE,  0, 0, 0},
    {ISLAND_CAR_THREE,        false,    750, kRubies, ISLAND_CAR_TWO,         0, 0, 0},
    {ISLAND_HOME_THREE,       false,  1'200, kRubies, ISLAND_HOME_TWO,        0, 0, 0},
    {ISLAND_HELICOPTER_THREE, false,  5'000, kRubies, ISLAND_HELICOPTER_TWO,  0, 0, 0},
    {ISLAND_YACHT_THREE,      false, 10'000, kRubies, ISLAND_YACHT_TWO,       0, 0, 0},

    // Sand dunes
    {SAND_DUNES_UPGRADE_1, false, 0, kMoney, NONE, 0, 0, 0},
    {SAND_DUNES_UPGRADE_2, false, 0, kMoney, NONE, 0, 0, 0},
    {SAND_DUNES_UPGRADE_3, false, 0, kMoney, NONE, 0, 0, 0},
    {SAND_DUNES_UPGRADE_4, false, 0, kMoney, NONE, 0, 0, 0},
    {SAND_DUNES_UPGRADE_5, false, 0, kMoney, NONE, 0, 0, 0},
  };
  // clang-format on
  return kRows;
}

// Gathers the rows for a list of types, such as the upgrades of one location, in the order of that
// list. A type named twice gives two rows, and an empty list gives an empty result. The rows are
// copies that belong to the caller: changing one does not touch the catalogue, and they do not
// follow any reference obtained from the other overload. To read a single row, that overload
// avoids the copy.
std::vector<LocationUpgrade> LocationUpgradesContainer::Get(const std::vector<LocationUpgradeType>& types) {
  std::vector<LocationUpgrade> upgrades;
  // Each type yields exactly one row, so the final size is known and the vector does not have to
  // grow and move its rows while it is being filled.
  upgrades.reserve(types.size());
  // Each element is a single type, so this picks the overload that returns a reference, and
  // push_back then copies the row behind it. Every type in the list has to meet that overload's
  // condition of having a row, which NONE does not.
  for (const LocationUpgradeType type : types) upgrades.push_back(Get(type));
  return upgrades;
}

// The opening prices of BARREL_BARREL, indexed by how many have been bought. GetPrice applies them
// to that type alone, and not to BARREL_PETROL as the name might suggest. Within the series an
// entry replaces the whole formula: neither the base price nor the growth enters into it, and only
// the rounding is shared. GetPrice does not ask whether a purchase is allowed, so it can quote the
// second entry although the row is not reusable and CanBuy refuses it after the first purchase.
std::span<const std::int64_t> LocationUpgradesContainer::GetFirstBarrelPetrolUpgrades() {
  // Static storage is what lets the span outlive the call; a plain local array would be gone as
  // soon as the function returned. The position is the count before the purchase, so inserting a
  // price at the front shifts all later ones. The first entry equals the base price in the
  // BARREL_BARREL row, but the two are separate values, and changing the row alone leaves the
  // first price at 5.
  static constexpr std::int64_t kPrices[] = {5, 450};
  // The span takes its length from the array type and copies nothing. GetPrice compares the count
  // with that length, so a third entry would be used for a count of 2 with no change there.
  return kPrices;
}

}  // namespace Korvane::Gushmore
