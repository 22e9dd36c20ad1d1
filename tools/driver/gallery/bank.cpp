/*
 * Registers the pictures of the bank. AddBank gives each entry the same scene and the same stock
 * of oil, put into the saved game before launch. The open steps then work on the running game, by
 * taps or by direct calls. The constants matter only for their initialisers, which do the
 * registering.
 */
#include <functional>
#include <utility>

#include "core/boot/context.h"
#include "core/sessions/game_state_utils.h"
#include "core/sessions/session_utils.h"
#include "core/wallet/counter_manager.h"
#include "driver/gallery.h"
#include "engine/scene/scenes.h"
#include "extraction/background_game_context.h"
#include "locations/bank/bank_location.h"
#include "locations/contracts/contract_dialog.h"
#include "ui/counters/counter_controller.h"
#include "ui/dialogs/oil_dialogs_container.h"

namespace Korvane::Gushmore {
namespace {

// The balance is set in the prepare step, so the scene already loads with 12,500 oil and has
// nothing to catch up with when the picture is taken.
bool AddBank(const char* name, std::function<void(Driver&)> open) {
  return Gallery::Add({.name = name, .scene = "bank", .open = std::move(open), .prepare = [] {
                         Context::Wallet().SetCounterValue(CounterType::OIL, 12'500);
                       }});
}

void OpenDeal(Driver& driver) {
  driver.Wait(0.6);
  driver.Tap("window2/booth");
  driver.Wait(2.1);
}

// Records a sale, so that the deal is no longer the first, and sets the number of videos: 0, 1 and
// 2 for the plain, doubled and tripled pictures. Both must come before the tap that opens the
// deal.
void OpenLaterDeal(Driver& driver, int videos) {
  GameStateUtils::AppendSalesCount();
  SessionUtils::SetSellDiamondsActiveAds(videos);
  OpenDeal(driver);
}

const bool kHand = AddBank("bank_best_rate", [](Driver&) { Scenes::Find<BankLocation>()->GetHighestRate(); });
const bool kFirstDeal = AddBank("bank_deal_first", OpenDeal);
const bool kDeal = AddBank("bank_deal", [](Driver& driver) { OpenLaterDeal(driver, 0); });
const bool kDoubled = AddBank("bank_deal_doubled", [](Driver& driver) { OpenLaterDeal(driver, 1); });
const bool kTripled = AddBank("bank_deal_tripled", [](Driver& driver) { OpenLaterDeal(driver, 2); });
const bool kDiamonds = AddBank("bank_diamonds", [](Driver& driver) { driver.Tap("sellDiamonds"); });
const bool kBribe = AddBank("bank_bribe", [](Driver& driver) { driver.Tap("bribe"); });
const bool kBribed = AddBank("bank_bribe_paid", [](Driver& driver) {
  driver.Tap("bribe");
  // The pay control belongs to what the first tap opens, and Tap finds only controls that are
  // reachable at that moment.
  driver.Wait(0.3);
  driver.Tap("pay");
});
const bool kVideo = AddBank("bank_money_for_video", [](Driver& driver) { driver.Tap("moneyForVideo"); });
const bool kSigned = AddBank("bank_contract_signed", [](Driver& driver) {
  OpenDeal(driver);
  driver.Tap("contractRow/contract");
});
// Undoes the 12,500 that AddBank stored, in the running game. The order counts: income off,
// balance to zero, counters refreshed, and only then the tap that asks for a deal.
const bool kNoOil = AddBank("bank_no_oil", [](Driver& driver) {
  // The passive income would refill the balance within the second the toast takes to appear.
  BackgroundGameContext::PassiveExtractionController()->SetEnabled(false);
  Context::Wallet().SetCounterValue(CounterType::OIL, 0);
  // The HUD would roll down from the old balance while the toast says that there is none.
  for (const Ref<CounterController>& counter : Scenes::FindAll<CounterController>()) {
    if (counter->GetCounterType() == CounterType::OIL) counter->Init();
  }
  driver.Tap("window2/booth");
});
// Opened by a direct call, so the picture depends on no control in the scene.
const bool kOffer = AddBank("bank_contract_offer", [](Driver&) {
  Dialogs().Open<ContractDialog>(ContractDialog::kTemplate, [](ContractDialog& dialog) { dialog.Setup(55); });
});

}  // namespace
}  // namespace Korvane::Gushmore
