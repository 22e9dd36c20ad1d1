/*
 * Gives a pack for a video and then closes the row for an hour. InitPurchase fills the row, hooks
 * the button and the timer, and resumes a cooldown that was saved earlier. The video gets Claim as
 * its callback, which saves the new end, starts the cooldown and grants the pack.
 */
#include "events/event_shop/big_oil_event_premium_shop_item.h"

#include "core/adverts/ads_helper.h"
#include "core/boot/context.h"
#include "core/save/abstract_data_helper.h"
#include "events/event_shop/event_pack_view.h"

namespace Korvane::Gushmore {
namespace {

// The key doesn't depend on the row, so rows of this kind would share one saved cooldown.
constexpr const char* kCooldownKey = "BigOilEventPremiumShopItem_ADS_COUNTDOWN";

}  // namespace

GUSHMORE_COMPONENT(BigOilEventPremiumShopItem);

void BigOilEventPremiumShopItem::Declare(Fields& fields) {
  fields("purchaseType", _purchaseType)("button", _purchaseButton)("timer", _timer)("timerPanel", _timerPanel);
}

void BigOilEventPremiumShopItem::InitPurchase(const EventPremiumShopSetup& setup) {
  if (setup.premiumShopType != EventPremiumShopType::ADS_ITEM) return SetActive(false);
  _pack = setup.pack;
  Get<EventPackView>()->Show(_pack);
  _purchaseButton->OnClick.Add(this, [this] {
    Context::AdsHelper().PlayVideo({this, &BigOilEventPremiumShopItem::Claim}, "BigOilEventPremiumShop");
  });
  _timer->OnCountdownFinish.Add(this, [this] { ShowCooldown(false); });
  const Ticks cooldownEnd = Context::DataHelper().GetLong(kCooldownKey);
  // An end that has passed starts nothing and leaves the button and the panel as the template set
  // them.
  if (cooldownEnd > Clock::UtcTicks()) StartCooldown(cooldownEnd);
}

void BigOilEventPremiumShopItem::Claim() {
  // The end is saved as an instant and not as time left, so the hour goes on while the dialog or
  // the game is closed.
  const Ticks cooldownEnd = Clock::UtcTicks() + kTicksPerHour;
  Context::DataHelper().SetLong(kCooldownKey, cooldownEnd);
  StartCooldown(cooldownEnd);
  _pack.Grant();
}

void BigOilEventPremiumShopItem::StartCooldown(Ticks end) {
  ShowCooldown(true);
  _timer->StartCountdown(Clock::UtcTicks(), end - Clock::UtcTicks());
}

void BigOilEventPremiumShopItem::ShowCooldown(bool coolingDown) {
  _purchaseButton->SetInteractable(!coolingDown);
  _timerPanel->SetActive(coolingDown);
}

}  // namespace Korvane::Gushmore
