#include "core/messaging/messenger.h"
#include "engine/widgets/button.h"
#include "events/battle_pass/battle_pass_utils.h"
#include "events/holidays/holiday_countdown.h"
#include "ui/dialogs/oil_dialogs_container.h"

namespace Korvane::Gushmore {

/// The head of the pass and of the event's shop: the time left, and a way to the VIP track until it is owned.
class VipTrackOffer final : public Component {
 public:
  void Declare(Fields& fields) override {
    fields("remainInfo", _remainInfo)("remainTime", _remainTime)("VipPurchaseButton", VipPurchaseButton);
    fields("aloneX", _aloneX);
  }

 private:
  void Start() override {
    CountDownToFinish(HolidayType::BIG_OIL_EVENT, *_remainTime);
    VipPurchaseButton->OnClick.Add(this, [] { Dialogs().ShowUniqueRewardsDialog(); });
    Messenger::AddListener(MessengerKeys::PremPurchased, this, &VipTrackOffer::CheckVip);
    CheckVip();
  }

  void CheckVip() {
    if (!BattlePassUtils::IsVipTrackOwned()) return;
    VipPurchaseButton->SetActive(false);
    _remainInfo->SetLocalPosition({_aloneX, _remainInfo->LocalPosition().y});
  }

  Ref<Object> _remainInfo;
  Ref<CountdownTimer> _remainTime;
  Ref<Button> VipPurchaseButton;
  /// Where the time stands once the button has gone.
  float _aloneX = 0;
};

GUSHMORE_COMPONENT(VipTrackOffer);

}  // namespace Korvane::Gushmore
