#pragma once

#include "locations/city/city_upgrade_type.h"

namespace Korvane::Gushmore {

/// The levels, prices and incomes of the city, the villa's boats and the farm.
class CityBalance final {
 public:
  /// The levels in memory: 0 until a strip loads its own.
  static int& UpgradeLevel(CityUpgradeType type);
  static int& CityUpgradeLevel() { return UpgradeLevel(CityUpgradeType::City); }
  static int& BoatUpgradeLevel() { return UpgradeLevel(CityUpgradeType::Boat); }
  static int& FarmUpgradeLevel() { return UpgradeLevel(CityUpgradeType::Farm); }

  /// The saved levels, which leave those in memory alone.
  static int GetSavedLevel(CityUpgradeType type);
  static void SetSavedLevel(CityUpgradeType type, int level);

  /// The next level's price: money for the city, rubies for boats, details for the farm.
  static double GetUpgradePrice(CityUpgradeType type);
  /// Raises the boat level in memory by as many levels as these rubies pay for, and returns it.
  static double GetPossibleBoatUpgradeLevel(double rubies);
  /// Details from the city.
  static double GetIncome(double hours);
  /// Mined rubies from the farm.
  static double GetRubiesIncome(double days);

  /// Rounds, halves to even, so that the value ends in 3, 5, 6 or 8 zeros; to a whole number for any other count.
  static double RoundToZero(int countOfNumbers, double value);

  /// Zeroes the saved levels.
  static void ClearState();
};

}  // namespace Korvane::Gushmore
