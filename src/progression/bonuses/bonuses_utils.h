#pragma once

#include <cstdint>
#include <string>

#include "progression/bonuses/bonuses.h"

namespace Korvane::Gushmore {

/// The saved state of the timed bonuses. It holds no timer: its callers start, count down and end them.
class BonusesUtils final {
 public:
  /// In seconds; doubled for a VIP where the bonus has a duration of its own.
  static std::int64_t GetBonusDuration(Bonuses bonus);
  /// Sets the seconds that bonuses without a duration of their own last (300 at launch).
  static void SetDefaultDuration(std::int64_t seconds);

  /// In seconds, never negative. `MONEY` and `BigOilEventX2Bonus` have no time left and throw `std::out_of_range`.
  static std::int64_t GetTimeLeft(Bonuses bonus);
  static void SetTimeLeft(Bonuses bonus, std::int64_t seconds);
  static void StartMultiplier(Bonuses bonus, std::int64_t seconds) { SetTimeLeft(bonus, seconds); }
  /// Saves the local time as the instant at which the bonus last started.
  static void RecordStart(Bonuses bonus);

  static Bonuses GetCurrentMultiplier();
  /// The factor by which the current multiplier raises the oil of a drop.
  static double GetCurrentMultiplierInt();
  static void SetCurrentMultiplier(Bonuses bonus);
  static void SetMultiplier(const std::string& name);

  static bool IsAuto();
  static void SetAuto(bool isAuto);
  static void SetSpeedUp(bool isSpeedUp);

  static std::int64_t GetAppliedCount(Bonuses bonus);
  static void AppendAppliedCount(Bonuses bonus);

  /// The active flags stay on this device.
  static bool IsBonusActive(Bonuses bonus);
  static void SetPlayerPrefsBonusActive(Bonuses bonus, bool isActive);
};

}  // namespace Korvane::Gushmore
