#pragma once

namespace Korvane::Gushmore {

/// Exchange rates that follow the player's progress.
class GameBalanceUtils final {
 public:
  /// The money that one diamond stands for.
  static double GetDiamondPrice();
};

}  // namespace Korvane::Gushmore
