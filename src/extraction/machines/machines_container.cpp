/*
 * Holds the fixed table of machines and finds rows in it by type. The table is built on the first
 * call and then shared by all callers, who get references into it and not copies. Prices mean
 * nothing without their currency column: 300 for GOLD is in diamonds, while 10'000 for GIRL is in
 * money.
 */
#include "extraction/machines/machines_container.h"

#include "core/catalogue/catalogue.h"

namespace Korvane::Gushmore {

// The reference points into the static table, so callers may hold on to it for the rest of the
// program.
const Machine& MachinesContainer::Get(MachineType type) { return RowOf(GetAll(), type); }

// Values are matched to the fields of Machine by position, so a new or moved field needs the same
// change in every row. The two factors multiply each other in the yield: GOLD_DOUBLE has 2 and 2,
// so its drop brings 4 times that of NORMAL, and 1 drop in 400 brings a ruby instead of 1 in
// 2'000.
const std::vector<Machine>& MachinesContainer::GetAll() {
  using enum MachineType;
  // clang-format off
  static const std::vector<Machine> kRows = {
    // type, price, currency, extraction factor, drop factor, ruby odds
    {NORMAL,                 0, PriceType::MONEY,         1,    1, 2'000},
    {ZOMBIE,            30'000, PriceType::MONEY,         1.1,  1, 2'000},
    {GIRL,              10'000, PriceType::MONEY,         1,    1, 2'000},
    {ACCELEROMETER,          0, PriceType::MONEY,         1,    1, 2'000},
    {CLICK,                  0, PriceType::MONEY,         1,    1, 2'000},
    {BLACK,         50'000'000, PriceType::MONEY,         1.1,  1, 2'000},
    {BRONZE,                30, PriceType::DIAMONDS,      1.2,  1, 2'000},
    {SILVER,               120, PriceType::DIAMONDS,      1.3,  1,   500},
    {GOLD,                 300, PriceType::DIAMONDS,      1.5,  1,   500},
    {COWBOY,                 0, PriceType::DIAMONDS,      1.1,  1, 1'000},
    {CACTUS,                 0, PriceType::DIAMONDS,      1.25, 1,   500},
    {AUTO,                   0, PriceType::MONEY,         1,    1, 2'000},
    {FINGER,                 0, PriceType::MONEY,         1,    1, 2'000},
    {NORMAL_DOUBLE,          0, PriceType::MONEY,         1,    2, 2'000},
    {BRONZE_DOUBLE,         45, PriceType::DIAMONDS,      1.5,  2, 2'000},
    {SILVER_DOUBLE,        180, PriceType::DIAMONDS,      1.75, 2,   400},
    {GOLD_DOUBLE,          450, PriceType::DIAMONDS,      2,    2,   400},
    {CHRISTMAS,          1'000, PriceType::CHRISTMAS_TOY, 1.1,  1,   500},
    {HALLOWEEN,          1'000, PriceType::PUMPKINS,      1.3,  1,   400},
    {BIG_OIL_EVENT,      1'000, PriceType::MONEY,         1.3,  1,   400},
  };
  // clang-format on
  return kRows;
}

}  // namespace Korvane::Gushmore
