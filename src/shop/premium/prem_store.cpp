/*
 * Takes payment for premium items by one of two paths, and words their prices. An entry with a
 * real-money price or a SKU goes to the platform's store, whose answer arrives in a callback; one
 * priced in diamonds is settled at once against the wallet. Both paths grant the item before they
 * call the buyer's callback, which can therefore count on the grant.
 */
#include "shop/premium/prem_store.h"

#include <cmath>
#include <utility>

#include "core/boot/context.h"
#include "core/grants/purchase_utils.h"
#include "core/messaging/messenger.h"
#include "core/premium/prem_purchase_utils.h"
#include "core/premium/prem_purchases_setup.h"
#include "core/wallet/counter_manager.h"
#include "engine/base/format.h"
#include "engine/scene/scenes.h"
#include "engine/text/localization.h"
#include "platform/platform.h"
#include "ui/kit/icons.h"
#include "ui/kit/price_button.h"

namespace Korvane::Gushmore {
namespace {

void BuyInStore(const PremPurchase& entry, Action onBought) {
  Platform::Store().Purchase({entry.sku, Localization::Translate(entry.nameKey), PremStore::PriceText(entry)},
                             [type = entry.type, onBought = std::move(onBought)](StoreResult result) {
                               // Any other result ends here, with nothing granted and the callback
                               // not called.
                               if (result != StoreResult::Purchased) return;
                               PremPurchaseUtils::ApplyPurchase(type);
                               onBought();
                             });
}

void BuyForDiamonds(const PremPurchase& entry, const Action& onBought) {
  // A price of 120.9 becomes 120, and the same whole amount is both checked and deducted.
  const double price = std::trunc(entry.price);
  if (!PurchaseUtils::CheckDiamondsAndShowDialogIfNeed(price)) return;
  PremPurchaseUtils::ApplyPurchase(entry.type);
  Context::Wallet().AppendCounterValue(CounterType::DIAMONDS, -price, 0, EnumName(entry.type));
  if (Scenes::ActiveName() == "mine") Messenger::Broadcast(MessengerKeys::REBUILD_MINE);
  onBought();
}

}  // namespace

void PremStore::Buy(const PremPurchase& entry, Action onBought) {
  if (CostsRealMoney(entry)) {
    BuyInStore(entry, std::move(onBought));
  } else if (entry.priceType == PriceType::DIAMONDS) {
    BuyForDiamonds(entry, onBought);
  }
}

void PremStore::Buy(PremPurchaseType type, Action onBought) {
  Buy(PremPurchasesSetup::Instance().Get(type), std::move(onBought));
}

bool PremStore::CostsRealMoney(const PremPurchase& entry) {
  // A SKU outweighs the price type: an entry priced in diamonds that has one is sold through the
  // store and shown with a dollar sign.
  return entry.priceType == PriceType::REAL_MONEY || !entry.sku.empty();
}

std::string PremStore::PriceText(const PremPurchase& entry) {
  return Concat(entry.price, CostsRealMoney(entry) ? "$" : "");
}

void PremStore::ShowPrice(const PremPurchase& entry, PriceButton& button) {
  button.SetPrice(CostsRealMoney(entry) ? Sprite() : Icons::Of(entry.priceType), PriceText(entry));
}

}  // namespace Korvane::Gushmore
