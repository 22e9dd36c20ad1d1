/*
 * Works out the island's rent when the dialog starts and pays it once or twice over. Start fixes
 * the sum in _rent, and both buttons use that sum, however long the dialog stays open. Each
 * payment goes through Pay, which also moves the leave time to now and so begins the next period
 * of rent.
 */
#include <cmath>
#include <cstdint>
#include <string_view>

#include "core/adverts/ads_helper.h"
#include "core/audio/play_sound.h"
#include "core/boot/context.h"
#include "core/messaging/messenger.h"
#include "core/text/text_utils.h"
#include "core/wallet/counter_manager.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "locations/island/island_utils.h"
#include "ui/dialogs/dialog.h"
#include "ui/dialogs/oil_dialogs_container.h"

namespace Korvane::Gushmore {

/// Offers the island's rent, or twice as much for a video. Placed in a scene, it opens by itself.
class IslandRentDialog final : public Dialog {
 public:
  void Declare(Fields& fields) override { fields("rentValue", _rentValue)("acceptRent", _acceptRent)("getX2", _getX2); }

 private:
  static constexpr double kRentFactor = 5;
  static constexpr double kWelcomeRent = 1000;
  static constexpr float kVolume = 0.6F;

  void Start() override {
    _acceptRent->OnClick.Add(this, &IslandRentDialog::Accept);
    _getX2->OnClick.Add(this, &IslandRentDialog::Double);
    _getX2->SetActive(!Context::AdsHelper().isAdsOff());
    Dialog::Start();

    // At 4 money a second, 100 seconds away give 400, and the factor makes it 2000. An exact 0,
    // from a missing leave time or a rate of 0, becomes the welcome sum.
    _rent = IslandUtils::GetRentMoney() * kRentFactor;
    if (_rent == 0) _rent = kWelcomeRent;
    // Only now, or the microseconds since would count as rent and displace the welcome.
    if (IslandUtils::GetLeaveTime() == 0) IslandUtils::SetLeaveTime();
    // While nothing is earned yet, later purchases restart the clock, so the time before them is
    // not paid at the new rate.
    if (IslandUtils::GetRentMoneyPerSec() <= 0) IslandUtils::RestartRentOnPurchases();

    if (!Visible()) Dialogs().ShowDialog(this);
    // A leave time in the future makes the rent negative; the dialog then closes without showing a
    // sum.
    if (_rent < 0) return Hide();
    _rentValue->SetText(TextUtils::FormatShort(std::trunc(_rent)));
  }

  // Fractions are cut only here and in the displayed text. A rent of 10.5 shows as 10, and doubled
  // it pays 21.
  static void Pay(double money, std::string_view source) {
    PlaySound("money_up", kVolume);
    Context::Wallet().AppendCounterValue(CounterType::MONEY, std::trunc(money), 0, source);
    IslandUtils::SetLeaveTime();
  }

  void Accept() {
    Pay(_rent, "island_rent");
    Hide();
    Messenger::Broadcast(MessengerKeys::RENT_ISLAND, Bundle().Set(MessengerKeys::CHANGE_VALUE, std::int64_t{1}));
  }

  void Double() {
    // The rent is copied and the action has no owner, because the dialog hides before the video's
    // callback. Until that runs the leave time is unchanged and the rent goes on growing.
    const auto payDouble = [rent = _rent] { Pay(2 * rent, "island_double_rent"); };
    Context::AdsHelper().PlayVideo(Action::Unowned(payDouble), "island_rent_dialog");
    Hide();
  }

  Ref<Text> _rentValue;
  Ref<Button> _acceptRent;
  Ref<Button> _getX2;
  double _rent = 0;
};

GUSHMORE_COMPONENT(IslandRentDialog);

Ref<IslandRentDialog> OilDialogsContainer::ShowIslandRentDialog() {
  return Open<IslandRentDialog>("dialogs/island_rent_dialog");
}

}  // namespace Korvane::Gushmore
