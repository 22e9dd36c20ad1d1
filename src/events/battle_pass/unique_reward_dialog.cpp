/*
 * Runs the dialog that sells the VIP track: it starts the countdown to the event's end, prices the
 * button, and shows either the button or the sign of ownership. The container's method that opens
 * it is defined here too, next to the class it needs, and calls `Init` on the dialog.
 */
#include "core/premium/prem_purchases_setup.h"
#include "engine/widgets/button.h"
#include "events/battle_pass/battle_pass_utils.h"
#include "events/holidays/holiday_countdown.h"
#include "shop/premium/prem_store.h"
#include "ui/dialogs/dialog.h"
#include "ui/dialogs/oil_dialogs_container.h"
#include "ui/kit/price_button.h"

namespace Korvane::Gushmore {

/// Sells the VIP track of the pass.
class UniqueRewardDialog final : public Dialog {
 public:
  void Declare(Fields& fields) override { fields("remainTime", _remainTime)("buy", _buy)("owned", _owned); }

  void Init() {
    CountDownToFinish(HolidayType::BIG_OIL_EVENT, *_remainTime);
    PremStore::ShowPrice(PremPurchasesSetup::Instance().Get(kProduct), *_buy);
    _buy->GetButton().OnClick.Add(this, [this] { PremStore::Buy(kProduct, {this, &UniqueRewardDialog::Hide}); });
    // The cells of rows that lie ahead lead an owner here too.
    _buy->SetActive(!BattlePassUtils::IsVipTrackOwned());
    // The opposite of the button's state. Both are set only in `Init`, so a later purchase does
    // not swap them by itself.
    _owned->SetActive(BattlePassUtils::IsVipTrackOwned());
  }

 private:
  static constexpr PremPurchaseType kProduct = PremPurchaseType::BATTLE_PASS_BIG_OIL_EVENT_VIP_REWARDS;

  Ref<CountdownTimer> _remainTime;
  Ref<PriceButton> _buy;
  Ref<Object> _owned;
};

GUSHMORE_COMPONENT(UniqueRewardDialog);

void OilDialogsContainer::ShowUniqueRewardsDialog() {
  Open<UniqueRewardDialog>("dialogs/Events/unique_rewards_dialog", [](UniqueRewardDialog& dialog) { dialog.Init(); });
}

}  // namespace Korvane::Gushmore
