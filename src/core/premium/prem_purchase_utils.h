#pragma once

#include <cstdint>
#include <initializer_list>

#include "core/premium/prem_purchase_type.h"

namespace Korvane::Gushmore {

/// The premium items that the player owns, and what each of them grants.
class PremPurchaseUtils final {
 public:
  static bool IsPurchased(PremPurchaseType type);
  /// Whether any of them is owned.
  static bool IsPurchased(std::initializer_list<PremPurchaseType> types);
  static void SetPurchased(PremPurchaseType type, bool purchased);

  /// The catalogue's amount in this slot of the item, free bonus included.
  static std::int64_t GetBonusCount(PremPurchaseType type, int slot);
  /// Hands the item over; it charges nothing. Throws for `FREE_PACK_DIAMOND`, which is not sold.
  static void ApplyPurchase(PremPurchaseType type);
};

}  // namespace Korvane::Gushmore
