/*
 * Shows and sells a timed offer, with the two dialogs differing just in the Terms they pass to the
 * shared base. The Show methods send the show event and open the dialog; Start then fills in
 * prices, bonuses and countdown, and Buy reports the press and begins the purchase. Both events
 * take their placement from OfferButton::ActiveOfferPlacement, which must be set before either
 * Show method runs.
 */
#include "shop/offers/offer_dialog.h"

#include "core/analytics/amplitude_event_sender.h"
#include "core/analytics/amplitude_events_keys.h"
#include "core/boot/context.h"
#include "core/premium/prem_kits_setup.h"
#include "core/premium/prem_purchases_setup.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "shop/details/kit_bonus_list.h"
#include "shop/details/prem_bought_dialog.h"
#include "shop/offers/offer_button.h"
#include "shop/offers/offer_utils.h"
#include "shop/premium/prem_store.h"
#include "ui/dialogs/oil_dialogs_container.h"
#include "ui/kit/price_button.h"
#include "ui/timers/countdown_timer.h"

namespace Korvane::Gushmore {
namespace {

// Reads the shared placement at sending, so a buy event carries whatever was set last, not a value
// kept by the dialog.
void SendOfferEvent(const char* name) {
  Context::Analytics().SendEvent(name, {{AmplitudeParameter::placement, OfferButton::ActiveOfferPlacement()}});
}

}  // namespace

GUSHMORE_COMPONENT(PremOfferDialog);
GUSHMORE_COMPONENT(NewPlayersOfferDialog);

PremOfferDialog::PremOfferDialog()
    : OfferDialog({.offer = OfferType::VIP_OFFER,
                   .purchase = PremPurchaseType::GUSHMORE_VIP_OFFER,
                   .comparedWith = PremPurchaseType::VIP,
                   .buyEvent = AmplitudeEventsKeys::offer_vip_discount_buy}) {}

NewPlayersOfferDialog::NewPlayersOfferDialog()
    : OfferDialog({.offer = OfferType::NEW_PLAYERS_OFFER,
                   .purchase = PremPurchaseType::GUSHMORE_NEW_PLAYER_OFFER,
                   .comparedWith = PremPurchaseType::CHESTS_GIGA,
                   .buyEvent = AmplitudeEventsKeys::offer_special_buy}) {}

void OfferDialog::Declare(Fields& fields) {
  fields("buy", _buy)("oldPriceText", _oldPriceText)("timer", _timer)("bonuses", _bonuses);
}

void OfferDialog::Start() {
  Dialog::Start();
  const PremPurchasesSetup& catalogue = PremPurchasesSetup::Instance();
  _buy->GetButton().OnClick.Add(this, &OfferDialog::Buy);
  PremStore::ShowPrice(catalogue.Get(_terms.purchase), *_buy);
  // The old price is the present price of comparedWith, such as VIP for PremOfferDialog, so it
  // follows the catalogue.
  _oldPriceText->SetText(PremStore::PriceText(catalogue.Get(_terms.comparedWith)));
  _bonuses->Show(PremKitsSetup::Instance().Get(OfferUtils::KitOf(_terms.offer)));
  // Hooked up before the countdown starts, so its finish cannot go unheard.
  _timer->OnCountdownFinish.Add(this, [this] { Hide(); });
  _timer->StartCountdown(Clock::UtcTicks(), OfferUtils::TimeLeft(_terms.offer));
}

void OfferDialog::Buy() {
  // Sent on the press, before the purchase starts, so it counts attempts and not completed sales.
  SendOfferEvent(_terms.buyEvent);
  PremBoughtDialog::BuyFrom(*this, _terms.purchase, OfferUtils::KitOf(_terms.offer));
}

void OilDialogsContainer::ShowPremOffer() {
  SendOfferEvent(AmplitudeEventsKeys::offer_vip_discount_show);
  Open<PremOfferDialog>("dialogs/vip_offer");
}

void OilDialogsContainer::ShowNewPlayerOffer() {
  SendOfferEvent(AmplitudeEventsKeys::offer_special_show);
  Open<NewPlayersOfferDialog>("dialogs/offer_new_player_dialog");
}

}  // namespace Korvane::Gushmore
