#pragma once

#include "engine/widgets/button.h"
#include "events/event_shop/event_premium_shop_dictionary.h"
#include "ui/timers/countdown_timer.h"

namespace Korvane::Gushmore {

/// A row of the event's shop that is given for a video, once an hour.
class BigOilEventPremiumShopItem final : public Component {
 public:
  void Declare(Fields& fields) override;

  EventPremiumShopType PurchaseType() const { return _purchaseType; }
  void InitPurchase(const EventPremiumShopSetup& setup);

 private:
  void Claim();
  void StartCooldown(Ticks end);
  void ShowCooldown(bool coolingDown);

  EventPremiumShopType _purchaseType = EventPremiumShopType::NONE;
  Ref<Button> _purchaseButton;
  Ref<CountdownTimer> _timer;
  Ref<Object> _timerPanel;
  EventPack _pack;
};

}  // namespace Korvane::Gushmore
