#pragma once

namespace Korvane::Gushmore {

/// Pays the city's details and the farm's rubies, and keeps the instants up to which they have been paid.
class CityIncomeUtils final {
 public:
  /// Pays for seconds that the player has spent in the city.
  static void CreditPlayTime(float seconds);
  static void CreditRubiesForTimeAway();
  /// Pays nothing for less than a minute. False when a longer time did not earn one whole detail, which is then lost.
  static bool CreditDetailsForTimeAway();
  static void MarkDetailsPaid();

  /// The whole rubies that wait at the farm.
  static double GetMinedRubies();
  /// Moves them to the player's own, and returns how many they were.
  static double CollectRubies();
};

}  // namespace Korvane::Gushmore
