#pragma once

#include "core/premium/prem_purchase_type.h"
#include "engine/base/clock.h"
#include "shop/offers/offer_type.h"

namespace Korvane::Gushmore {

/// What the timed offers sell, and for how long.
class OfferUtils final {
 public:
  /// 0 once the offer has ended, and before it has started.
  static Ticks TimeLeft(OfferType type);
  static PremPurchaseType KitOf(OfferType type);
};

}  // namespace Korvane::Gushmore
