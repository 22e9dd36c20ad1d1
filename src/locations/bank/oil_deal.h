#pragma once

#include <cstdint>

#include "engine/base/callback.h"

namespace Korvane::Gushmore {

/// The terms of one sale at the bank. It holds values only, so it outlives its dialog.
struct OilDeal {
  /// Takes the rate that is paid and the amount of oil.
  using ApplyHandler = Callback<float, double>;

  std::int64_t rate = 0;
  double oil = 0;
  /// 1, and one more for each video.
  int multiplier = 1;
  ApplyHandler onApply;

  float PaidRate() const { return static_cast<float>(rate * multiplier); }
  /// The whole money on show for the whole units of oil: without videos, and what they add.
  std::int64_t Income() const;
  std::int64_t Bonus() const;

  /// Pays for the oil and counts the deal.
  void Settle() const;
  /// Asks for an interstitial after every third deal.
  static void CheckInterstitial();
};

}  // namespace Korvane::Gushmore
