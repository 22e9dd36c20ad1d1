/*
 * Sets up the dialog that sells digging tools and shows the player's picks, dynamites and
 * diamonds. ShowPremShop runs through the opening callback: it prepares every pack among the
 * children, reports the visit and hooks up the listeners. The panel's figures are read afresh from
 * MineUtils and the wallet, so nothing is cached here and a REBUILD_MINE message is enough to
 * bring them up to date.
 */
#include "core/analytics/amplitude_event_sender.h"
#include "core/analytics/analytics_utils.h"
#include "core/boot/context.h"
#include "core/messaging/messenger.h"
#include "core/premium/prem_purchases_setup.h"
#include "core/wallet/counter_manager.h"
#include "engine/base/format.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "locations/mine/mine_utils.h"
#include "shop/premium/prem_shop_element.h"
#include "ui/dialogs/dialog.h"
#include "ui/dialogs/oil_dialogs_container.h"

namespace Korvane::Gushmore {

/// Sells packs of digging tools for diamonds, above the player's stocks.
class MinePremShopDialog final : public Dialog {
 public:
  void Declare(Fields& fields) override {
    fields("picks", _picks)("smallDynamites", _smallDynamites)("bigDynamites", _bigDynamites)("diamonds", _diamonds);
  }

  void ShowPremShop() {
    for (const auto& pack : Self().GetAllInChildren<PremShopElement>()) pack->SetupView(PremPurchasesSetup::Instance());
    Context::Analytics().SendEvent(AmplitudeEventsKeys::ui_mineshop_show);
    AnalyticsUtils::SendNestedEvent("open_prem_shop", {"action", "open_mine_prem"});
    // A click on the close button and one on the hide area are reported alike.
    CloseButton()->OnClick.Add(this, &MinePremShopDialog::ReportClosing);
    HideArea()->OnClick.Add(this, &MinePremShopDialog::ReportClosing);
    Messenger::AddListener(MessengerKeys::REBUILD_MINE, this, &MinePremShopDialog::SetupBottomPanel);
    // The listener only answers later messages, so the first figures have to be filled in here.
    SetupBottomPanel();
  }

 private:
  void ReportClosing() {
    AnalyticsUtils::SendNestedEvent("open_prem_shop", {"action", "open_mine_prem", "close_no_purchase"});
  }

  void SetupBottomPanel() {
    _picks->SetText(Concat(MineUtils::GetPicksAmount()));
    _smallDynamites->SetText(Concat(MineUtils::GetSmallDynamitesAmount()));
    _bigDynamites->SetText(Concat(MineUtils::GetBigDynamitesAmount()));
    _diamonds->SetText(Concat(Context::Wallet().GetCounterValue(CounterType::DIAMONDS)));
  }

  Ref<Text> _picks;
  Ref<Text> _smallDynamites;
  Ref<Text> _bigDynamites;
  Ref<Text> _diamonds;
};

GUSHMORE_COMPONENT(MinePremShopDialog);

Ref<MinePremShopDialog> OilDialogsContainer::ShowMinePremShop() {
  return Open<MinePremShopDialog>("dialogs/new_prem_mine", [](MinePremShopDialog& dialog) { dialog.ShowPremShop(); });
}

}  // namespace Korvane::Gushmore
