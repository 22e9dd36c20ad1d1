/*
 * Makes a shop tile sell a kit: the base tile does the filling and the dimming, while this one
 * loads a kit type besides the base fields, counts only a recorded purchase as owned and opens the
 * kit's own dialog.
 */
#include "shop/premium/prem_shop_baner.h"

#include "core/premium/prem_purchase_utils.h"
#include "engine/base/log.h"
#include "ui/dialogs/oil_dialogs_container.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(PremShopBaner);

void PremShopBaner::Declare(Fields& fields) {
  PremShopElement::Declare(fields);
  fields("kitType", _kitType);
}

void PremShopBaner::SetupView(const PremPurchasesSetup& setup) {
  PremShopElement::SetupView(setup);
  Log::Info("Banner : {0}", EnumName(PurchaseType()));
}

bool PremShopBaner::IsBought() const { return PremPurchaseUtils::IsPurchased(PurchaseType()); }

void PremShopBaner::OpenDetails() { Dialogs().ShowPremKitInfoDialog(_kitType, Purchase(), PageType()); }

}  // namespace Korvane::Gushmore
