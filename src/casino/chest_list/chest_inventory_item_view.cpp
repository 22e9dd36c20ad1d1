/*
 * Paints one stock row from the number of chests of its grade and turns a press into the action
 * that fits that grade. Awake sets what stays the same and hooks the button once; while the row is
 * enabled, every count message repaints the rest through Refresh. A press reads the stock again
 * instead of relying on what was painted. Grades other than diamond go to PutIntoSlot, which has
 * the parent ChestsDialog fly the picture and then places the chest.
 */
#include "casino/chest_list/chest_inventory_item_view.h"

#include "casino/chest_list/chests_dialog.h"
#include "casino/chests/chest_styles.h"
#include "casino/chests/chest_utils.h"
#include "core/analytics/amplitude_event_sender.h"
#include "core/analytics/analytics_utils.h"
#include "core/boot/context.h"
#include "core/messaging/messenger.h"
#include "shop/premium/shop_page_type.h"
#include "ui/buttons/scale_touch_button.h"
#include "ui/dialogs/oil_dialogs_container.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(ChestInventoryItemView);

void ChestInventoryItemView::Declare(Fields& fields) {
  fields("type", _chestType)("hours", _hours)("chest", _chestImage)("decorations", _decorations);
  fields("title", _title)("count", _countText)("hoursText", _hoursText);
  fields("button", _buyButton)("buttonTouch", _buttonTouch)("buttonText", _buttonText)("openSprite", _openSprite)(
      "buySprite", _buySprite);
  fields("countColor", _countColor)("emptyCountColor", _emptyCountColor);
}

bool ChestInventoryItemView::Active() const { return ChestUtils::GetChestsCount(_chestType) > 0; }

void ChestInventoryItemView::Awake() {
  const ChestStyle& style = ChestStyles::Of(_chestType);
  _chestImage->SetSprite(style.icon);
  _title->SetTerm(style.name);
  _title->SetColor(style.color);
  _hoursText->SetTerm(_hours > 0 ? "case_dialog_hours" : "case_dialog_instant", _hours);
  _buyButton->OnClick.Add(this, &ChestInventoryItemView::OnClick);
}

void ChestInventoryItemView::OnEnable() {
  Messenger::AddListener(MessengerKeys::CHEST_COUNT_CHANGED, this, &ChestInventoryItemView::Refresh);
  // Count messages sent while the row was disabled were not heard, so the row catches up here.
  Refresh();
}

void ChestInventoryItemView::OnDisable() { Messenger::RemoveListeners(this); }

void ChestInventoryItemView::Refresh() {
  AnalyticsUtils::SendNestedEvent("open_case", {"open_inventory"});
  const bool inStock = Active();
  _countText->SetTerm("case_dialog_count", ChestUtils::GetChestsCount(_chestType));
  _countText->SetColor(inStock ? _countColor : _emptyCountColor);
  _chestImage->SetGreyscale(inStock ? 0 : 1);
  for (const Ref<Image>& decoration : _decorations) decoration->SetGreyscale(inStock ? 0 : 1);

  // At a count of 0 the diamond row stays pressable with the buy look, while a bronze row gets
  // false for both flags and is switched off and grey.
  const bool sells = !inStock && _chestType == ChestType::DIAMOND;
  _buyButton->SetInteractable(inStock || sells);
  // Also the diamond row that sells: only a row with chests gives way under the finger.
  _buttonTouch->SetEnabled(inStock);
  _buyButton->Target()->SetSprite(sells ? _buySprite : _openSprite);
  _buttonText->SetTerm(sells ? "prem_purchases_dialog_buy" : "case_dialog_hack");
}

void ChestInventoryItemView::OnClick() {
  if (_chestType != ChestType::DIAMOND) {
    if (Active()) PutIntoSlot();
  } else if (Active()) {
    // Without a slot, the open dialog takes a diamond chest from the stock, so nothing is
    // subtracted here.
    Dialogs().ShowChestOpenDialog(ChestUtils::kNoSlot, _chestType);
  } else {
    Dialogs().ShowPremShopDialog(ShopPageType::CHESTS);
  }
}

void ChestInventoryItemView::PutIntoSlot() {
  const std::int64_t slot = ChestUtils::GetFreeSlot();
  // With no free slot the press ends before the flight, the analytics event or any change to the
  // stock.
  if (slot == ChestUtils::kNoSlot) return;
  // The flight starts before the chest is placed: its start message freezes the slot rows, so the
  // slot does not show the chest until the flying one has landed.
  Self().GetInParents<ChestsDialog>()->PlayChestAnimation(_chestImage->GetObject()->Position(),
                                                          _chestImage->GetSprite(), slot);
  ChestUtils::PlaceChest(_chestType, _hours);
  Context::Analytics().SendEvent(AmplitudeEventsKeys::chest_start, {{AmplitudeParameter::type, _chestType}});
  Messenger::Broadcast(MessengerKeys::CHEST_CHEATED);
}

}  // namespace Korvane::Gushmore
