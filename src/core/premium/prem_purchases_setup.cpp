/*
 * Loads the premium catalogue from game data and looks items up by type or by either store's
 * identifier.
 */
#include "core/premium/prem_purchases_setup.h"

#include "core/catalogue/find_or_empty.h"
#include "engine/content/fields.h"
#include "engine/content/registry.h"

namespace Korvane::Gushmore {

GUSHMORE_DATA(PremPurchasesSetup);

const PremPurchasesSetup& PremPurchasesSetup::Instance() { return Data::Get<PremPurchasesSetup>("premium/purchases"); }

void PremPurchasesSetup::Declare(Fields& fields) { fields("item", _premList); }

const PremPurchase& PremPurchasesSetup::Get(PremPurchaseType type) const {
  return FindOrEmpty(_premList, &PremPurchase::type, type);
}

// Compares only sku; an identifier known just as iosSku has to go through GetIos.
const PremPurchase& PremPurchasesSetup::Get(std::string_view sku) const {
  return FindOrEmpty(_premList, &PremPurchase::sku, sku);
}

const PremPurchase& PremPurchasesSetup::GetIos(std::string_view sku) const {
  return FindOrEmpty(_premList, &PremPurchase::iosSku, sku);
}

}  // namespace Korvane::Gushmore
