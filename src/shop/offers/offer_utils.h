#pragma once

#include "core/premium/prem_purchase_type.h"
#include "engine/base/clock.h"
#include "shop/offers/offer_type.h"

namespace Korvane::Gushmore {

/// Starts the timed offers, and knows what they sell and for how long.
class OfferUtils final {
 public:
  /// Starts the offer, opens its dialog and sets up its icon; nothing for a player who has its kit.
  static void Present(OfferType type);
  /// Starts it with nothing shown, unless it was started before or the player has its kit.
  static void StartUnseen(OfferType type);
  static bool WasStarted(OfferType type);
  static void ShowDialog(OfferType type);

  /// 0 once the offer has ended, and before it has started.
  static Ticks TimeLeft(OfferType type);
  static PremPurchaseType KitOf(OfferType type);
};

}  // namespace Korvane::Gushmore
