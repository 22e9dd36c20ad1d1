#pragma once

#include <string>

namespace Korvane::Gushmore {

/// Big numbers as the player sees them.
class TextUtils final {
 public:
  /// 999, 1.2K, 12K, 3.4M: digits are cut, not rounded. Past the last suffix: 1.2e33.
  static std::string FormatShort(double rawNumber);
  /// Every whole digit, without grouping.
  static std::string FormatLong(double rawNumber);
  /// Rounds a price of 100 or more to two significant digits, halves to even.
  static double Round(double rawNumber);
};

}  // namespace Korvane::Gushmore
