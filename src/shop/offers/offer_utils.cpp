/*
 * Keeps a timed offer as two saved numbers, a started mark of 1 and an end time in UTC ticks, and
 * derives the rest from them. Presenting an offer writes both, then opens its dialog and hands its
 * type to the top panel; the silent start writes them only while the mark is absent. The time left
 * is worked out from the saved end on each call, so no timer has to run.
 */
#include "shop/offers/offer_utils.h"

#include "core/boot/context.h"
#include "core/premium/prem_purchase_utils.h"
#include "core/save/abstract_data_helper.h"
#include "core/scheduling/delayed_callback.h"
#include "core/sessions/constants.h"
#include "engine/scene/scenes.h"
#include "shop/offers/offer_button.h"
#include "ui/dialogs/oil_dialogs_container.h"
#include "ui/top_panel/common_top_panel_controller.h"

namespace Korvane::Gushmore {
namespace {

constexpr float kDialogDelay = 0.01F;

const char* StartedKey(OfferType type) {
  return type == OfferType::VIP_OFFER ? Constants::PREM_OFFER_SHOWN : Constants::NEW_PLAYER_OFFERS_SHOWN;
}

void Start(OfferType type) {
  const Ticks duration = type == OfferType::VIP_OFFER ? kTicksPerDay : kTicksPerHour;
  Context::DataHelper().SetLong(StartedKey(type), 1);
  Context::DataHelper().SetLong(EnumName(type), Clock::UtcTicks() + duration);
}

}  // namespace

void OfferUtils::Present(OfferType type) {
  if (PremPurchaseUtils::IsPurchased(KitOf(type))) return;
  OfferButton::ActiveOfferPlacement() = OfferPlacement::WINDOW;
  // Presenting an offer again overwrites its end, so it gets its full duration anew.
  Start(type);
  Context::DelayedCallback().Invoke(kDialogDelay, {&Dialogs(), [type] { ShowDialog(type); }});
  // A scene without the panel still gets the offer and its dialog.
  if (const auto panel = Scenes::Find<CommonTopPanelController>()) panel->SetupOfferButtons(type);
}

void OfferUtils::StartUnseen(OfferType type) {
  if (!PremPurchaseUtils::IsPurchased(KitOf(type)) && !WasStarted(type)) Start(type);
}

bool OfferUtils::WasStarted(OfferType type) { return Context::DataHelper().GetLong(StartedKey(type)) == 1; }

void OfferUtils::ShowDialog(OfferType type) {
  if (type == OfferType::VIP_OFFER) {
    Dialogs().ShowPremOffer();
  } else {
    Dialogs().ShowNewPlayerOffer();
  }
}

Ticks OfferUtils::TimeLeft(OfferType type) {
  const Ticks end = Context::DataHelper().GetLong(EnumName(type));
  const Ticks now = Clock::UtcTicks();
  // An end of 500 read at 400 leaves 100; read at 500 or later it leaves 0, never a negative time.
  return end > now ? end - now : 0;
}

PremPurchaseType OfferUtils::KitOf(OfferType type) {
  return type == OfferType::VIP_OFFER ? PremPurchaseType::VIP : PremPurchaseType::PRO_KIT;
}

}  // namespace Korvane::Gushmore
