/*
 * Takes one chest through waiting, opening and paying out. Setup fixes where the chest comes from,
 * Open takes it from there and has the panel roll the prizes, and Hide settles whatever is still
 * owed. Two members carry the state: _slot tells a slot's chest from one without a slot, and a set
 * _view means that the chest has been opened.
 */
#include "casino/chest_opening/chest_open_dialog.h"

#include "casino/chests/chest_styles.h"
#include "casino/chests/chest_utils.h"
#include "core/adverts/ads_helper.h"
#include "core/boot/context.h"
#include "core/messaging/messenger.h"
#include "core/rewards/owed_rewards.h"
#include "ui/dialogs/oil_dialogs_container.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(ChestOpenDialog);

void ChestOpenDialog::Declare(Fields& fields) {
  fields("top", _topImage)("chest", _chestImage)("contents", _contents)("timer", _timer);
  fields("ready", _readyObjects)("notReady", _notReadyObjects)("open", _openButton)("ads", _adsButton);
  fields("openText", _openButtonText);
  fields("info", _infoObject)("opened", _openPanel);
}

void ChestOpenDialog::Setup(std::int64_t slot, ChestType chestType) {
  const bool inSlot = slot != ChestUtils::kNoSlot;
  _slot = slot;
  _chestType = inSlot ? ChestUtils::GetSlotChest(slot) : chestType;
  ShowWait();
  // An empty slot has no style to show and nothing to owe.
  if (_chestType == ChestType::NONE) return;
  ShowStyle();
  if (!inSlot && chestType != ChestType::DIAMOND) {
    // The gift is owed from the moment the dialog is set up. The grade is captured by value, so
    // the debt does not depend on this dialog.
    _storeGift = OwedRewards::Owe([chestType] { ChestUtils::AddChests(chestType, 1); });
  }
}

void ChestOpenDialog::Hide() {
  // A repeated call must not collect the prizes or close the dialog a second time.
  if (!Visible()) return;
  _storeGift();
  if (_view) _view->GetPrizes();
  Dialog::Hide();
}

void ChestOpenDialog::Start() {
  Dialog::Start();
  _openButton->OnClick.Add(this, &ChestOpenDialog::Open);
  _adsButton->OnClick.Add(this, &ChestOpenDialog::WatchVideo);
  _timer->OnCountdownFinish.Add(this, &ChestOpenDialog::ShowWait);
}

void ChestOpenDialog::ShowStyle() {
  const ChestStyle& style = ChestStyles::Of(_chestType);
  Title()->SetTerm(style.name);
  _contents->SetTerm(style.contents);
  _topImage->SetSprite(style.ribbon);
  _chestImage->SetSprite(style.picture);
}

void ChestOpenDialog::ShowWait() {
  // A chest without a slot never waits.
  const Ticks left = _slot == ChestUtils::kNoSlot ? 0 : ChestUtils::GetSlotTimeLeft(_slot);
  _readyObjects->SetActive(left == 0);
  _notReadyObjects->SetActive(left > 0);
  // When the countdown ends it calls this method again, which then finds 0 left and swaps the two
  // groups of objects.
  if (left > 0) _timer->StartCountdown(Clock::UtcTicks(), left);
}

void ChestOpenDialog::WatchVideo() {
  const auto speedUp = [this] {
    ChestUtils::SpeedUpSlot(_slot, ChestUtils::kAdvertSpeedUp);
    // If the chest was opened before the video's callback came, the dialog stays so that the
    // prizes remain in view.
    if (!_view) Hide();
  };
  Context::AdsHelper().PlayVideo({this, speedUp}, "open_chests_dialog");
}

void ChestOpenDialog::Open() {
  // The view is tested first, so a second press cannot take another chest from the stock.
  if (_view || !TakeChest()) return;
  _openButtonText->SetTerm("wheel_of_fortune_take");
  _infoObject->SetActive(false);
  // The prizes are owed inside this call, before the slot is emptied below, so the chest is not
  // gone while nothing is owed for it.
  _view = _openPanel->Setup(_chestType);
  ChestUtils::SetChestSlot(ChestType::NONE, _slot);
  Messenger::Broadcast(MessengerKeys::CHEST_OPEN);
}

bool ChestOpenDialog::TakeChest() {
  if (_slot != ChestUtils::kNoSlot) return ChestUtils::GetSlotChest(_slot) != ChestType::NONE;
  // A pause may have stored the gift already, so it always passes through the inventory.
  _storeGift();
  // With a stock of 0, a gift first raises it to 1 and the line below brings it back to 0. If the
  // stock is still 0 here, the chest has gone elsewhere and the count must not drop below zero.
  if (ChestUtils::GetChestsCount(_chestType) == 0) return false;
  ChestUtils::AddChests(_chestType, -1);
  return true;
}

Ref<ChestOpenDialog> OilDialogsContainer::ShowChestOpenDialog(std::int64_t slot, ChestType chestType) {
  return Open<ChestOpenDialog>("dialogs/chests_dialog_open",
                               [&](ChestOpenDialog& dialog) { dialog.Setup(slot, chestType); });
}

}  // namespace Korvane::Gushmore
