/*
 * Binds the names used in the catalogue's data to the members; "amounts" fills bonusesValues and
 * "free" fills freeBonus.
 */
#include "core/premium/prem_purchase.h"

#include "engine/content/fields.h"

namespace Korvane::Gushmore {

void PremPurchase::Declare(Fields& fields) {
  fields("type", type)("icon", icon)("name", nameKey)("amounts", bonusesValues)("free", freeBonus);
  fields("price", price)("priceType", priceType)("sku", sku)("iosSku", iosSku);
}

}  // namespace Korvane::Gushmore
