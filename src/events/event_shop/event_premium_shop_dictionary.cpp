/*
 * Maps the shop's records to their data fields and finds a record by its type.
 */
#include "events/event_shop/event_premium_shop_dictionary.h"

#include "core/catalogue/find_or_empty.h"

namespace Korvane::Gushmore {

GUSHMORE_DATA(EventPremiumShopDictionary);

void EventPremiumShopSetup::Declare(Fields& fields) {
  // The pack's amounts are declared beside the type, so a record in the data has no nested pack.
  fields("type", premiumShopType)("diamonds", pack.diamondsCount)("hours", pack.goldenOilHoursCount);
  fields("skips", pack.oilDroneCount);
}

const EventPremiumShopSetup& EventPremiumShopDictionary::GetPurchaseData(EventPremiumShopType type) const {
  return FindOrEmpty(_purchasesList, &EventPremiumShopSetup::premiumShopType, type);
}

}  // namespace Korvane::Gushmore
