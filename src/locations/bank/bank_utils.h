#pragma once

namespace Korvane::Gushmore {

/// The bank's saved bribe, its rates and what a sale pays. A rate is the money for 100 units of oil.
class BankUtils final {
 public:
  static constexpr int kLowestFairRate = 42;
  static constexpr int kLowestGoodRate = 52;

  static bool IsBribed();
  static void SetBribed(bool bribed);

  /// Not rounded.
  static double CalcMoney(float rate, double count) { return rate * count / 100; }

  /// 36 to 60, about half of the time 40 or less; always good with the pro kit.
  static int RollRate();
  /// 52 to 59.
  static int RollGoodRate();

  static constexpr float kVipFactor = 1.25F;
};

}  // namespace Korvane::Gushmore
