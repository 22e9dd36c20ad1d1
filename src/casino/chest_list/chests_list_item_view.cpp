/*
 * Paints the row of a slot, or of the chest opened by a video, and handles its waiting, speeding
 * up and opening. Messages, the countdown's end and finished actions all lead to UpdateChestView,
 * which reads the state afresh and sets the parts to match. An _id equal to kNoSlot marks the
 * advert row: its wait comes from its grade and _hoursAds, its grade is never re-read, and its
 * chest opens only after a video.
 */
#include "casino/chest_list/chests_list_item_view.h"

#include <string>

#include "casino/chest_list/chests_dialog.h"
#include "casino/chests/chest_styles.h"
#include "casino/chests/chest_utils.h"
#include "casino/chests/diamonds_for_chest_config.h"
#include "core/adverts/ads_helper.h"
#include "core/analytics/analytics_utils.h"
#include "core/boot/context.h"
#include "core/grants/purchase_utils.h"
#include "core/messaging/messenger.h"
#include "core/premium/prem_kit_type.h"
#include "core/premium/prem_purchase_utils.h"
#include "core/premium/prem_purchases_setup.h"
#include "core/text/geodata_manager.h"
#include "core/wallet/counter_manager.h"
#include "shop/premium/shop_page_type.h"
#include "ui/dialogs/oil_dialogs_container.h"

namespace Korvane::Gushmore {
namespace {

void ShowIfPresent(const ObjectRef& part, bool shown) {
  if (part) part->SetActive(shown);
}

}  // namespace

GUSHMORE_COMPONENT(ChestsListItemView);

void ChestsListItemView::Declare(Fields& fields) {
  fields("slot", _id)("type", _chestType)("hoursAds", _hoursAds)("chest", _chestImage)("title", _title);
  fields("timer", _countdownTimer)("timerParent", _countdownParent)("ready", _readyObjects)("open", _openButton);
  fields("add", _addButton)("ads", _adsButton)("diamonds", _diamondButton)("vip", _vipButton);
  fields("emptySprite", _emptySprite)("emptyColor", _emptyColor)("greyColor", _greyColor);
}

void ChestsListItemView::Awake() {
  // A chest takes off while this page is hidden, so the row listens for as long as it lives.
  Messenger::AddListener(MessengerKeys::CHEST_ANIMATION_START, this, [this] { SetAnimationPlaying(true); });
  Messenger::AddListener(MessengerKeys::CHEST_ANIMATION_END, this, [this] { SetAnimationPlaying(false); });
  Messenger::AddListener(MessengerKeys::PremPurchaseCompletedKey, this, &ChestsListItemView::UpdateChestView);
  // The end of the countdown repaints the row as ready.
  _countdownTimer->OnCountdownFinish.Add(this, &ChestsListItemView::UpdateChestView);
  _openButton->OnClick.Add(this, &ChestsListItemView::Open);
  // The buttons below belong to slot rows; going on would use references that the advert row
  // leaves empty.
  if (IsAdsChest()) return;
  _addButton->OnClick.Add(this, [this] { Self().GetInParents<ChestsDialog>()->SetInventoryPage(); });
  _adsButton->OnClick.Add(this, &ChestsListItemView::SpeedUpByVideo);
  _diamondButton->GetButton().OnClick.Add(this, &ChestsListItemView::SpeedUpByDiamonds);
  if (_vipButton) _vipButton->OnClick.Add(this, &ChestsListItemView::ShowVipKit);
}

bool ChestsListItemView::IsAdsChest() const { return _id == ChestUtils::kNoSlot; }

Ticks ChestsListItemView::TimeLeft() const {
  return IsAdsChest() ? ChestUtils::GetAdChestTimeLeft(_chestType, _hoursAds) : ChestUtils::GetSlotTimeLeft(_id);
}

std::int64_t ChestsListItemView::DiamondPrice() const {
  return ChestUtils::GetSpeedUpPrice(TimeLeft(), DiamondsForChestConfig::Get().PricePerSecond(_chestType));
}

void ChestsListItemView::SetAnimationPlaying(bool playing) {
  // The flag is set before the update: true makes the update return at once, and false lets it
  // repaint whatever changed during the flight.
  _isAnimationPlaying = playing;
  UpdateChestView();
}

void ChestsListItemView::UpdateChestView() {
  // Updates during a flight are dropped, not queued. That loses nothing, since the update at the
  // end of the flight reads everything again.
  if (_isAnimationPlaying) return;
  if (!IsAdsChest()) _chestType = ChestUtils::GetSlotChest(_id);
  const bool empty = _chestType == ChestType::NONE;
  const Ticks left = TimeLeft();
  const bool waiting = left > 0;
  // Only an empty slot can be locked: a chest already lying in the VIP slot is shown as usual,
  // even without the purchase.
  const bool locked = empty && _vipButton && !PremPurchaseUtils::IsPurchased(PremPurchaseType::VIP);
  // Here the locked slot is hidden whole instead of offering the kit, and the rest of the row is
  // left unpainted.
  if (locked && GeodataManager::IsChina()) return SetActive(false);

  empty ? ShowEmptySlot() : ShowChest(waiting);
  // A bronze chest in a slot with an hour left gives empty = false and waiting = true: the title
  // and ready mark go off, while the countdown, both speed-up buttons and the open button are on.
  // The advert row keeps its title even while it waits.
  _title->SetActive(!waiting || IsAdsChest());
  _openButton->SetActive(!empty);
  _readyObjects->SetActive(!empty && !waiting);
  _countdownParent->SetActive(waiting);
  ShowIfPresent(_addButton, empty);
  ShowIfPresent(_vipButton, locked);
  ShowIfPresent(_adsButton, waiting);
  ShowIfPresent(_diamondButton, waiting);

  // Stopped before any restart, so repeated updates never leave two price loops running, and a row
  // that no longer waits has none.
  _priceRoutine.Stop();
  if (!waiting) return;
  if (_diamondButton) _priceRoutine = StartRoutine(UpdatePrice());
  _countdownTimer->StartCountdown(Clock::UtcTicks(), left);
}

void ChestsListItemView::ShowEmptySlot() {
  _chestImage->SetSprite(_emptySprite);
  _title->SetTerm("case_dialog_slot");
  _title->SetColor(_emptyColor);
}

void ChestsListItemView::ShowChest(bool waiting) {
  const ChestStyle& style = ChestStyles::Of(_chestType);
  // Only the advert chest turns grey and unpressable while it waits. A waiting slot chest stays
  // pressable, because its dialog shows the time left.
  const bool grey = waiting && IsAdsChest();
  _chestImage->SetSprite(style.icon);
  _chestImage->SetGreyscale(grey ? 1 : 0);
  _title->SetTerm(style.name);
  _title->SetColor(grey ? _greyColor : style.color);
  _openButton->SetInteractable(!grey);
}

// The loop has no exit of its own; UpdateChestView ends it through _priceRoutine. The price is
// worked out again every second from the time that remains.
Routine ChestsListItemView::UpdatePrice() {
  while (true) {
    _diamondButton->SetPrice(PriceType::DIAMONDS, static_cast<double>(DiamondPrice()));
    co_await Seconds(1);
  }
}

void ChestsListItemView::Open() {
  // The advert chest opens from the video's callback, and the list stays open behind it. A slot's
  // chest opens its dialog at once and closes the list.
  if (IsAdsChest()) return Context::AdsHelper().PlayVideo({this, &ChestsListItemView::OpenAdsChest}, "chest_by_ads");
  Dialogs().ShowChestOpenDialog(_id, _chestType);
  Self().GetInParents<ChestsDialog>()->Hide();
}

void ChestsListItemView::OpenAdsChest() {
  // The wait is checked again after the video, as it may have begun since the press; a second
  // video finished in the same wait opens nothing.
  if (TimeLeft() > 0) return;
  AnalyticsUtils::SendNestedEvent("open_case", {std::string(EnumName(_chestType)), "by_ad"});
  // The opening time is stored before the repaint below, which then finds the new wait and turns
  // the row grey.
  ChestUtils::SetAdChestOpenTime(_chestType, Clock::UtcTicks());
  Dialogs().ShowChestOpenDialog(ChestUtils::kNoSlot, _chestType);
  UpdateChestView();
}

void ChestsListItemView::SpeedUpByVideo() {
  // The wait may have run out since the last repaint; then no video is played and the row just
  // shows itself as ready.
  if (TimeLeft() == 0) return UpdateChestView();
  const auto speedUp = [this] {
    ChestUtils::SpeedUpSlot(_id, ChestUtils::kAdvertSpeedUp);
    UpdateChestView();
  };
  Context::AdsHelper().PlayVideo({this, speedUp}, "chest_speed_up");
}

void ChestsListItemView::SpeedUpByDiamonds() {
  // Worked out once, so the sum checked and the sum charged are the same even if the time left
  // changes in between.
  const auto price = static_cast<double>(DiamondPrice());
  // The time is tested first: once the wait is over, nothing is charged and the player is not
  // asked for diamonds.
  if (TimeLeft() > 0 && PurchaseUtils::CheckDiamondsAndShowDialogIfNeed(price)) {
    Context::Wallet().AppendCounterValue(CounterType::DIAMONDS, -price);
    ChestUtils::SpeedUpSlot(_id, ChestUtils::kDiamondSpeedUp);
  }
  UpdateChestView();
}

void ChestsListItemView::ShowVipKit() {
  Dialogs().ShowPremKitInfoDialog(PremKitType::VIP, PremPurchasesSetup::Instance().Get(PremPurchaseType::VIP),
                                  ShopPageType::CHESTS);
}

}  // namespace Korvane::Gushmore
