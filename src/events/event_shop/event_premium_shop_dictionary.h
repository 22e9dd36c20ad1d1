#pragma once

#include <vector>

#include "engine/content/data.h"
#include "events/event_shop/event_pack.h"

namespace Korvane::Gushmore {

/// The kinds of item that the event's shop gives without the store.
GUSHMORE_ENUM(EventPremiumShopType, NONE, ADS_ITEM)

/// What one such kind gives.
struct EventPremiumShopSetup {
  void Declare(Fields& fields);

  EventPremiumShopType premiumShopType = EventPremiumShopType::NONE;
  EventPack pack;
};

/// The table of those items.
class EventPremiumShopDictionary final : public DataAsset {
 public:
  void Declare(Fields& fields) override { fields("item", _purchasesList); }

  /// An empty record for a kind without one.
  const EventPremiumShopSetup& GetPurchaseData(EventPremiumShopType type) const;

 private:
  std::vector<EventPremiumShopSetup> _purchasesList;
};

}  // namespace Korvane::Gushmore
