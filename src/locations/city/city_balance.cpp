/*
 * Prices the next level of a strip and computes what the reached levels earn. Both work from the
 * levels in memory, so a caller first copies a saved level into UpgradeLevel and, after raising
 * it, writes it back with SetSavedLevel. City prices are replayed step by step at each call, while
 * boats and the farm use a linear formula.
 */
#include "locations/city/city_balance.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/boot/context.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "engine/base/statics.h"

namespace Korvane::Gushmore {
namespace {

// Far beyond anything that can be bought; it bounds the loops when a saved value is absurd.
constexpr int kMaxLevel = 1'000'000;

// The steps are floats on purpose: several prices depend on their rounding error.
constexpr double kCityStartPrice = 5000;
constexpr float kCityPriceStep = 0.17F;
constexpr int kLateLevel = 48;
constexpr double kLateCityStartPrice = 10'000'000;
constexpr float kLateCityPriceFactor = 1.1F;
constexpr double kBoatStartPrice = 10;
constexpr float kBoatPriceStep = 5;
constexpr double kFarmStartPrice = 2;
constexpr double kDailyRubiesPerFarmLevel = 9;
constexpr double kHoursPerDay = 24;

struct Levels {
  std::array<int, 3> ofStrip{};
};

const char* LevelKey(CityUpgradeType type) {
  static constexpr std::array kKeys = {"Current_city_upgrade_id", "Current_boat_upgrade_id", "Current_farm_upgrade_id"};
  // The keys stand in the enum's order, City, Boat, Farm, which also indexes Levels.
  return kKeys.at(static_cast<int>(type));
}

double EarlyCityPrice(int level) {
  double price = kCityStartPrice;
  // Rounding comes before the next step, so no single power gives the price: 5000 grows to 5850,
  // kept as 6000, then to 7020, kept as 7000.
  for (int step = 0; step < level; ++step)
    price = CityBalance::RoundToZero(step <= 32 ? 3 : 5, price + price * kCityPriceStep);
  return price;
}

double LateCityPrice(int level) {
  double price = kLateCityStartPrice;
  // Level 48 costs the starting ten million, level 49 eleven million. Once the price overflows to
  // infinity, further steps change nothing.
  for (int step = kLateLevel; step < level && std::isfinite(price); ++step) {
    price = CityBalance::RoundToZero(step <= 95 ? 6 : 8, price * kLateCityPriceFactor);
  }
  return price;
}

}  // namespace

int& CityBalance::UpgradeLevel(CityUpgradeType type) {
  return Statics::Get<Levels>().ofStrip.at(static_cast<int>(type));
}

int CityBalance::GetSavedLevel(CityUpgradeType type) {
  return static_cast<int>(std::clamp<std::int64_t>(Context::DataHelper().GetLong(LevelKey(type)), 0, kMaxLevel));
}

void CityBalance::SetSavedLevel(CityUpgradeType type, int level) {
  Context::DataHelper().SetLong(LevelKey(type), level);
}

double CityBalance::GetUpgradePrice(CityUpgradeType type) {
  switch (type) {
    case CityUpgradeType::City: {
      const int level = CityUpgradeLevel();
      const double price = level < kLateLevel ? EarlyCityPrice(level) : LateCityPrice(level);
      Log::Info("{0} = {1}", level, price);
      return price;
    }
    case CityUpgradeType::Boat:
      return kBoatStartPrice + kBoatPriceStep * static_cast<float>(BoatUpgradeLevel());
    case CityUpgradeType::Farm:
      return kFarmStartPrice + FarmUpgradeLevel();
  }
  return 0;
}

double CityBalance::GetPossibleBoatUpgradeLevel(double rubies) {
  // From level 0, 30 rubies pay 10 and 15 for two boats; the 5 left are below the next price of 20
  // and are dropped. The level rises through a reference, so another call goes on from there.
  double price = std::trunc(GetUpgradePrice(CityUpgradeType::Boat));
  int& level = BoatUpgradeLevel();
  for (; price <= rubies && level < kMaxLevel; price += kBoatPriceStep) {
    rubies -= price;
    ++level;
  }
  return level;
}

double CityBalance::GetIncome(double hours) {
  // Level 1 earns 2 details a day, level 3 earns 4; level 0 earns nothing.
  return CityUpgradeLevel() == 0 ? 0 : (CityUpgradeLevel() + 1.0) * hours / kHoursPerDay;
}

double CityBalance::GetRubiesIncome(double days) {
  return FarmUpgradeLevel() == 0 ? 0 : kDailyRubiesPerFarmLevel * FarmUpgradeLevel() * days;
}

double CityBalance::RoundToZero(int countOfNumbers, double value) {
  const bool known = countOfNumbers == 3 || countOfNumbers == 5 || countOfNumbers == 6 || countOfNumbers == 8;
  const double unit = known ? std::pow(10.0, countOfNumbers) : 1;
  return RoundToEven(value / unit) * unit;
}

void CityBalance::ClearState() {
  for (const auto type : {CityUpgradeType::City, CityUpgradeType::Farm, CityUpgradeType::Boat}) SetSavedLevel(type, 0);
}

}  // namespace Korvane::Gushmore
