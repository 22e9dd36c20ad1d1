#pragma once

#include <string>

#include "core/premium/prem_purchase.h"
#include "engine/base/callback.h"

namespace Korvane::Gushmore {

class PriceButton;

/// The one way to pay for a premium item: in diamonds, or through the platform's store.
class PremStore final {
 public:
  /// Takes the price and grants the item, or tells the player why not. A store answers in a later frame; the item is
  /// granted then even if the owner of `onBought` has gone.
  static void Buy(const PremPurchase& entry, Action onBought = nullptr);
  static void Buy(PremPurchaseType type, Action onBought = nullptr);

  static bool CostsRealMoney(const PremPurchase& entry);
  /// "4.99$", or the bare number of any other currency.
  static std::string PriceText(const PremPurchase& entry);
  static void ShowPrice(const PremPurchase& entry, PriceButton& button);
};

}  // namespace Korvane::Gushmore
