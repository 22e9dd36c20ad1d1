/*
 * Keeps the fixed table of home barrels and looks rows up by type. The table is a function-local
 * static: it is built on the first call of `GetAll` and then shared, so a reference to it stays
 * good for the rest of the run. `Get` searches that table through `RowOf`, and the two bonus
 * getters in the header each read one field of the row it returns.
 */
#include "extraction/containers/home_containers_container.h"

#include "core/catalogue/catalogue.h"

namespace Korvane::Gushmore {

// The table has no row for `NONE`, which is why that type throws. A new type needs a row in
// `GetAll` before it can be looked up here.
const HomeContainer& HomeContainersContainer::Get(HomeContainerType type) { return RowOf(GetAll(), type); }

// The factors multiply, so 1 changes nothing and 1.05 adds five per cent.
const std::vector<HomeContainer>& HomeContainersContainer::GetAll() {
  using enum HomeContainerType;
  // clang-format off
  static const std::vector<HomeContainer> kRows = {
    // type, price, currency, volume factor, rate factor, ruby factor
    {NORMAL,                0, PriceType::MONEY,         1,    1,    0},
    {ZOMBIE,            6'000, PriceType::MONEY,         1.05, 1,    0},
    {GIRL,              2'000, PriceType::MONEY,         1.05, 1,    0},
    {ACCELEROMETER,         0, PriceType::MONEY,         1.1,  1.1,  0},
    {CLICK,                 0, PriceType::MONEY,         1,    1.2,  0},
    {BLACK,         1'000'000, PriceType::MONEY,         1.3,  1,    0},
    {BRONZE,               10, PriceType::DIAMONDS,      1.3,  1.2,  0},
    {SILVER,               30, PriceType::DIAMONDS,      1.5,  1.25, 0},
    {GOLD,                180, PriceType::DIAMONDS,      2,    1.5,  0},
    {COWBOY,                0, PriceType::DIAMONDS,      1.1,  1.1,  2},
    {CACTUS,                0, PriceType::DIAMONDS,      1.25, 1.25, 4},
    {AUTO,                  0, PriceType::MONEY,         1,    1,    0},
    {FINGER,                0, PriceType::MONEY,         1.2,  1.2,  0},
    {NORMAL_DOUBLE,         0, PriceType::MONEY,         1.2,  1.1,  0},
    {BRONZE_DOUBLE,        15, PriceType::DIAMONDS,      1.4,  1.4,  0},
    {SILVER_DOUBLE,        90, PriceType::DIAMONDS,      1.75, 1.5,  0},
    {GOLD_DOUBLE,         240, PriceType::DIAMONDS,      3,    2,    0},
    {CHRISTMAS,           500, PriceType::CHRISTMAS_TOY, 1.1,  1.1,  0},
    {HALLOWEEN,           500, PriceType::PUMPKINS,      1.5,  1.3,  0},
    {BIG_OIL_EVENT,         0, PriceType::PUMPKINS,      3,    2,    0},
  };
  // clang-format on
  return kRows;
}

}  // namespace Korvane::Gushmore
