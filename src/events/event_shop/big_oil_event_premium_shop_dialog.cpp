/*
 * Shows the event's shop and, as it opens, hands each row the dictionary's record for that row's
 * purchase type.
 */
#include <vector>

#include "events/event_shop/big_oil_event_premium_shop_item.h"
#include "ui/dialogs/dialog.h"
#include "ui/dialogs/oil_dialogs_container.h"

namespace Korvane::Gushmore {

/// The shop of the big oil event.
class BigOilEventPremiumShopDialog final : public Dialog {
 public:
  void Declare(Fields& fields) override { fields("dictionary", _premiumShopDictionary)("items", _items); }

  void Init() {
    // A type without a record yields an empty one, whose type is NONE, and InitPurchase then hides
    // the row.
    for (const auto& item : _items) item->InitPurchase(_premiumShopDictionary->GetPurchaseData(item->PurchaseType()));
  }

  // An empty list makes at() throw, so the dialog's data must hold at least one row.
  Ref<BigOilEventPremiumShopItem> GetFirstElement() const { return _items.at(0); }

 private:
  Asset<EventPremiumShopDictionary> _premiumShopDictionary;
  std::vector<Ref<BigOilEventPremiumShopItem>> _items;
};

GUSHMORE_COMPONENT(BigOilEventPremiumShopDialog);

void OilDialogsContainer::ShowBigOilEventPremiumShopDialog() {
  Open<BigOilEventPremiumShopDialog>("dialogs/Events/big-oil-event_premium-store_dialog",
                                     [](BigOilEventPremiumShopDialog& dialog) { dialog.Init(); });
}

}  // namespace Korvane::Gushmore
