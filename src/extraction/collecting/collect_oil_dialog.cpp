/*
 * Shows what one container holds and passes a multiplier to the caller when the player confirms.
 * `Setup` fills the dialog, then either grants the bonus at once or starts a countdown during
 * which OK is locked. A watched video ends in the same `ApplyBonus`, which stops the countdown and
 * frees OK. `ApplyCollect` uses up the saved bonus, calls the handler, broadcasts the amount and
 * hides the dialog.
 */
#include "extraction/collecting/collect_oil_dialog.h"

#include <utility>

#include "core/adverts/ads_helper.h"
#include "core/boot/context.h"
#include "core/messaging/messenger.h"
#include "core/sessions/session_utils.h"
#include "core/text/text_utils.h"
#include "engine/animation/tween.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "extraction/containers/container_utils.h"
#include "extraction/containers/home_container_info_setups.h"
#include "extraction/containers/home_container_utils.h"
#include "extraction/upgrades/location_upgrade_utils.h"
#include "extraction/upgrades/upgrade_info_setup.h"
#include "ui/buttons/scale_touch_button.h"
#include "ui/dialogs/oil_dialogs_container.h"

namespace Korvane::Gushmore {
namespace {

/// The bonus is this many fillings on top of the filling itself.
constexpr std::int64_t kBonusMultiplier = 2;

// The home container takes the picture of whichever home type is active, the others that of the
// upgrade they convert to. A type without such an upgrade yields an empty sprite, on which `Setup`
// hides the icon.
Sprite PictureOf(ContainerType type) {
  if (type == ContainerType::HOME)
    return HomeContainerInfoSetups::Shipped().Get(HomeContainerUtils::GetActiveHomeContainerType()).graphic;
  const LocationUpgradeType storage = LocationUpgradeUtils::ConvertContainerTypeToUpgrade(type);
  return storage == LocationUpgradeType::NONE ? Sprite() : UpgradeInfoSetup::Of(storage).icon;
}

}  // namespace

GUSHMORE_COMPONENT(CollectOilDialog);

Ref<CollectOilDialog> OilDialogsContainer::ShowCollectOilDialog(Callback<std::int64_t> onCollect, ContainerType type) {
  return Open<CollectOilDialog>("dialogs/collect_oil_dialog",
                                [&](CollectOilDialog& dialog) { dialog.Setup(std::move(onCollect), type); });
}

void CollectOilDialog::Declare(Fields& fields) {
  fields("dialogIcon", _dialogIcon)("oilCount", _oilCount)("oilResultCount", _oilResultCount);
  fields("bonusCounter", _bonusCounter)("x3Applyed", _x3Applyed)("x3Offer", _x3Offer)("x3Btn", _x3Btn);
  fields("okBtn", _okBtn)("okBtnTouch", _okBtnTouch)("okText", _okText)("timer", _timer)("okBtnDelay", _okBtnDelay);
  fields("okCharge", _okCharge);
}

void CollectOilDialog::Setup(PositiveHandler handler, ContainerType type) {
  _onApply = std::move(handler);
  _type = type;
  const Sprite picture = PictureOf(type);
  _dialogIcon->SetSprite(picture);
  _dialogIcon->SetActive(static_cast<bool>(picture));
  ShowAmounts();
  _okBtn->OnClick.Add(this, &CollectOilDialog::ApplyCollect);
  _x3Btn->OnClick.Add(this, &CollectOilDialog::ViewVideo);

  // A bonus saved by an earlier video counts the same as ads being off: it is applied straight
  // away and no countdown starts.
  if (Context::AdsHelper().isAdsOff() || SessionUtils::GetSellOilActiveAds() > 0) {
    Log::Info("2 ads =>>>>>>>>>>>>>>>.");
    ApplyBonus();
  } else {
    _countdown = StartRoutine(CountDown());
  }
}

// Runs on each `Update` as well, so the figures keep up if the filling changes while the dialog is
// open.
void CollectOilDialog::ShowAmounts() {
  const auto amount = static_cast<double>(ContainerUtils::GetContainerFilling(_type));
  _oilCount->SetText(TextUtils::FormatShort(amount));
  _oilResultCount->SetText("+" + TextUtils::FormatShort(amount));
  _bonusCounter->SetText("+" + TextUtils::FormatShort(kBonusMultiplier * amount));
}

// With the default delay of 4 the timer reads 4, 3, 2, 1 for a second each, while the charge fills
// over the same four seconds; then OK unlocks. A delay of 0 skips the loop and unlocks at once.
Routine CollectOilDialog::CountDown() {
  SetOkReady(false);
  Tween::Value(0, 1, static_cast<float>(_okBtnDelay), {this, [this](float share) { _okCharge->SetFillAmount(share); }})
      .Ease(Ease::Linear);
  for (int left = _okBtnDelay; left > 0; --left) {
    _timer->SetText(ToText(left));
    co_await Seconds(1);
  }
  SetOkReady(true);
}

// Shows either the OK label or the timer with its charge, never both.
void CollectOilDialog::SetOkReady(bool ready) {
  _okBtn->SetInteractable(ready);
  // A locked OK must not seem to give way under the finger.
  _okBtnTouch->SetEnabled(ready);
  _okText->SetActive(ready);
  _timer->SetActive(!ready);
  _okCharge->GetObject()->SetActive(!ready);
}

void CollectOilDialog::ViewVideo() {
  Context::AdsHelper().PlayVideo({this, &CollectOilDialog::OnVideoWatched}, "collect_barrel_x2");
}

void CollectOilDialog::OnVideoWatched() {
  // Saved, so that closing the dialog does not waste the video.
  SessionUtils::SetSellOilActiveAds(1);
  ApplyBonus();
}

void CollectOilDialog::ApplyBonus() {
  _hasBonus = true;
  // Stopped so that it no longer writes to the timer. When `Setup` comes here directly, no
  // countdown has been started.
  _countdown.Stop();
  SetOkReady(true);
  _x3Btn->SetActive(false);
  _x3Offer->SetActive(false);
  _x3Applyed->SetActive(true);
  _bonusCounter->SetActive(true);
}

void CollectOilDialog::ApplyCollect() {
  const std::int64_t multiplier = _hasBonus ? kBonusMultiplier : 1;
  // Worked out before the handler runs, since the handler may change the filling. A filling of 300
  // gives 600 with the bonus and 300 without; a product too large for the type is capped instead
  // of wrapping round.
  const std::int64_t amount = SaturatingMultiply(ContainerUtils::GetContainerFilling(_type), multiplier);
  // The saved bonus is spent only on confirming, so a dialog closed in another way leaves it for
  // the next one.
  SessionUtils::SetSellOilActiveAds(0);
  _onApply(multiplier);
  Messenger::Broadcast(MessengerKeys::CONTAINER_COLLECTING,
                       Bundle().Set(MessengerKeys::CHANGED_ITEM, _type).Set(MessengerKeys::AMOUNT, amount));
  Hide();
}

}  // namespace Korvane::Gushmore
