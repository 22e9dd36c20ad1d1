/*
 * Runs the icon of one timed offer. Setup starts the countdown from the offer's remaining time, a
 * press opens the dialog, and the icon destroys itself when no time is left or a purchase message
 * finds the kit owned.
 */
#include "shop/offers/offer_button.h"

#include "core/messaging/messenger.h"
#include "core/premium/prem_purchase_utils.h"
#include "engine/base/statics.h"
#include "engine/widgets/button.h"
#include "shop/offers/offer_utils.h"
#include "ui/timers/countdown_timer.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(OfferButton);

OfferPlacement& OfferButton::ActiveOfferPlacement() {
  struct Latest {
    OfferPlacement placement = OfferPlacement::WINDOW;
  };
  return Statics::Get<Latest>().placement;
}

void OfferButton::Declare(Fields& fields) { fields("button", _button)("timer", _timer); }

void OfferButton::Awake() {
  _button->OnClick.Add(this, &OfferButton::OpenOffer);
  _timer->OnCountdownFinish.Add(this, [this] { Self().Destroy(); });
  Messenger::AddListener(MessengerKeys::PremPurchased, this, &OfferButton::RetireIfOwned);
}

void OfferButton::Setup(OfferType type) {
  _type = type;
  const Ticks left = OfferUtils::TimeLeft(type);
  if (left > 0) {
    _timer->StartCountdown(Clock::UtcTicks(), left);
  } else {
    Self().Destroy();
  }
}

void OfferButton::OpenOffer() {
  // Set before the dialog opens, because its show event reads the placement as it is sent.
  ActiveOfferPlacement() = OfferPlacement::ICON;
  OfferUtils::ShowDialog(_type);
}

// The message does not say what was bought, so ownership is looked up.
void OfferButton::RetireIfOwned() {
  if (PremPurchaseUtils::IsPurchased(OfferUtils::KitOf(_type))) Self().Destroy();
}

}  // namespace Korvane::Gushmore
