/*
 * Records owned premium items as numbers in the saved data, one key per type, and announces
 * changes over the message bus. Amounts come from the catalogue instead and do not depend on
 * ownership.
 */
#include "core/premium/prem_purchase_utils.h"

#include <algorithm>

#include "core/boot/context.h"
#include "core/messaging/messenger.h"
#include "core/premium/prem_purchases_setup.h"
#include "engine/base/format.h"
#include "engine/base/numbers.h"

namespace Korvane::Gushmore {
namespace {

// The type's text is part of the saved key, so changing it or the prefix loses sight of purchases
// already saved.
std::string KeyOf(PremPurchaseType type) { return Concat("PremPurchaseUtils_purchased_", type); }

}  // namespace

bool PremPurchaseUtils::IsPurchased(PremPurchaseType type) { return Context::DataHelper().GetLong(KeyOf(type)) > 0; }

bool PremPurchaseUtils::IsPurchased(std::initializer_list<PremPurchaseType> types) {
  return std::ranges::any_of(types, [](PremPurchaseType type) { return IsPurchased(type); });
}

void PremPurchaseUtils::SetPurchased(PremPurchaseType type, bool purchased) {
  // Saved before the broadcasts, which run their listeners at once, so a listener that calls
  // IsPurchased sees the new state.
  Context::DataHelper().SetLong(KeyOf(type), purchased ? 1 : 0);
  if (type == PremPurchaseType::VIP) Messenger::Broadcast(MessengerKeys::PremPurchaseCompletedKey);
  Messenger::Broadcast(MessengerKeys::PremPurchased);
}

// Throws `std::out_of_range` for a slot that the item does not list, and so for any slot of an
// item that the catalogue lacks, whose list is empty.
std::int64_t PremPurchaseUtils::GetBonusCount(PremPurchaseType type, int slot) {
  const PremPurchase& item = PremPurchasesSetup::Instance().Get(type);
  return Saturate(item.freeBonus + item.bonusesValues.at(slot));
}

}  // namespace Korvane::Gushmore
