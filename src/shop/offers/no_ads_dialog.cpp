/*
 * Fills a dialog with the bonuses and price of the purchase named by _purchaseType and sends a
 * press of the buy button to PremBoughtDialog::BuyFrom. The type is a declared field that starts
 * as NONE, so it must be set before Start looks it up in both setups.
 */
#include "shop/offers/no_ads_dialog.h"

#include "core/premium/prem_kits_setup.h"
#include "core/premium/prem_purchases_setup.h"
#include "engine/widgets/button.h"
#include "shop/details/kit_bonus_list.h"
#include "shop/details/prem_bought_dialog.h"
#include "shop/premium/prem_store.h"
#include "ui/dialogs/oil_dialogs_container.h"
#include "ui/kit/price_button.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(NoAdsDialog);

void NoAdsDialog::Declare(Fields& fields) { fields("purchaseType", _purchaseType)("bonuses", _bonuses)("buy", _buy); }

void NoAdsDialog::Start() {
  Dialog::Start();
  _bonuses->Show(PremKitsSetup::Instance().Get(_purchaseType));
  PremStore::ShowPrice(PremPurchasesSetup::Instance().Get(_purchaseType), *_buy);
  _buy->GetButton().OnClick.Add(this, [this] { PremBoughtDialog::BuyFrom(*this, _purchaseType); });
}

void OilDialogsContainer::ShowNoAds() { Open<NoAdsDialog>("dialogs/no_ads"); }

}  // namespace Korvane::Gushmore
