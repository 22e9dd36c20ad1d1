/*
 * Keeps the button's level, price, colour and pulse in step with the machine level and the event's
 * balance. `Init` has to run once, as it draws the view and subscribes to the balance. A purchase
 * redraws nothing here: the location controller calls `UpdateView` when the level message arrives.
 */
#include "events/sand_dunes/upgrade_event_machine_button.h"

#include "core/audio/play_sound.h"
#include "core/text/text_utils.h"
#include "events/event_machine/sand_dunes_utils.h"
#include "events/holidays/holiday_utils.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(UpgradeEventMachineButton);

void UpgradeEventMachineButton::Declare(Fields& fields) {
  fields("button", _targetButton)("level", _levelText)("price", _priceText)("offerView", _offerView);
  fields("maxView", _maxView)("sign", _signIcon);
  fields("canPurchaseColor", _canPurchaseColor)("cannotPurchaseColor", _cannotPurchaseColor);
}

void UpgradeEventMachineButton::Init() {
  _signIcon->SetAlpha(0);
  UpdateView();
  HolidayUtils::HolidayValueChanged().Add(this, [this](HolidayType type) {
    // The signal carries the holiday type, and changes to other holidays' values have no bearing
    // on this price.
    if (type == HolidayType::BIG_OIL_EVENT) UpdatePriceView();
  });
}

void UpgradeEventMachineButton::UpdateView() {
  if (SandDunesUtils::IsMaxLevel()) {
    ShowMaxView();
  } else {
    // The stored level counts from 0, so the label reads 1 for a stored 0.
    _levelText->SetArgs(SandDunesUtils::GetMachineLevel() + 1);
    _priceText->SetText(TextUtils::FormatShort(static_cast<double>(SandDunesUtils::GetUpgradePrice())));
  }
  // Needed after a level change too, because the next level has a price of its own to be compared
  // with the balance.
  UpdatePriceView();
}

void UpgradeEventMachineButton::TryPurchaseUpgrade() const {
  if (SandDunesUtils::TryUpgrade()) PlaySound("buy", 0.4F);
}

void UpgradeEventMachineButton::UpdatePriceView() {
  const bool affordable = SandDunesUtils::CanUpgrade();
  _priceText->SetColor(affordable ? _canPurchaseColor : _cannotPurchaseColor);
  SetCalling(affordable);
}

void UpgradeEventMachineButton::ShowMaxView() {
  _targetButton->SetInteractable(false);
  _offerView->SetActive(false);
  _maxView->SetActive(true);
}

void UpgradeEventMachineButton::SetCalling(bool calling) {
  // The pulse loops forever, so its being alive serves as the flag. Calling again with the same
  // value leaves the animation running without a jump.
  if (calling == _pulse.IsAlive()) return;
  _pulse.Kill();
  _blink.Kill();
  // A killed tween leaves its target wherever it was, so scale and alpha are put back to rest.
  Self().SetScale(1);
  _signIcon->SetAlpha(0);
  if (!calling) return;
  _pulse = Tween::Scale(this, 1.05F, 0.6F).Ease(Ease::InOutCirc).Loops(Tween::kForever, LoopType::Yoyo);
  _blink = Tween::Fade(_signIcon, 1, 1).Ease(Ease::Linear).Loops(Tween::kForever, LoopType::Yoyo);
}

}  // namespace Korvane::Gushmore
