/*
 * Fills a shop row from the setup of its product and passes a press on its button to the store.
 * The pack built here serves for display alone; nothing in this class grants it.
 */
#include "core/audio/play_sound.h"
#include "core/premium/prem_purchase_utils.h"
#include "core/premium/prem_purchases_setup.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "events/event_shop/event_pack_view.h"
#include "shop/premium/prem_store.h"
#include "ui/kit/price_button.h"

namespace Korvane::Gushmore {

/// A row of the event's shop that is paid for in the store.
class EventStoreItem final : public Component {
 public:
  void Declare(Fields& fields) override { fields("product", _product)("icon", _icon)("title", _title)("buy", _buy); }

 private:
  void Start() override {
    const PremPurchase& entry = PremPurchasesSetup::Instance().Get(_product);
    const auto amount = [this](int slot) { return PremPurchaseUtils::GetBonusCount(_product, slot); };
    _icon->SetSprite(entry.icon);
    _title->SetTerm(entry.nameKey);
    // Slots 0, 1 and 2 follow the field order of EventPack, so reordering that struct would put
    // amounts under the wrong labels. The cast is there because braces refuse to narrow an integer
    // to a float.
    Get<EventPackView>()->Show({amount(0), static_cast<float>(amount(1)), amount(2)});
    PremStore::ShowPrice(entry, *_buy);
    // The sound is handed to Buy as a callback and isn't played by the press itself.
    _buy->GetButton().OnClick.Add(this, [this] { PremStore::Buy(_product, {this, [] { PlaySound("buy"); }}); });
  }

  PremPurchaseType _product = PremPurchaseType::NONE;
  Ref<Image> _icon;
  Ref<Text> _title;
  Ref<PriceButton> _buy;
};

GUSHMORE_COMPONENT(EventStoreItem);

}  // namespace Korvane::Gushmore
