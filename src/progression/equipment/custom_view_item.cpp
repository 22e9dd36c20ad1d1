/*
 * Draws one shop row and passes its clicks on. UpdateState gives the row an item and a callback,
 * and SetItemState then reads the item's display data and current state once and hands them to the
 * Show methods. The same redraw follows messages about purchases and changes of the active kind,
 * and the end of a countdown. ShowTimer also records what is being counted, which OnTimerFinished
 * needs to clear the right rent record.
 */
#include "progression/equipment/custom_view_item.h"

#include <algorithm>
#include <utility>

#include "core/messaging/messenger.h"
#include "core/text/text_utils.h"
#include "engine/content/registry.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "progression/equipment/custom_item_info.h"
#include "progression/equipment/effect_line.h"
#include "progression/equipment/equipment_utils.h"
#include "progression/research/research_info_setups.h"
#include "progression/research/researches_container.h"
#include "ui/timers/countdown_timer.h"

namespace Korvane::Gushmore {

namespace {

using enum CustomItemState;

/// Null for an item that no research opens.
const ResearchInfoSetup* ResearchOf(const CustomItemData& item) {
  // The overload of Get is chosen by the item's family, as the other family's type would be NONE.
  const auto research = item.IsPump() ? ResearchesContainer::Get(item.GetMachineType())
                                      : ResearchesContainer::Get(item.GetHomeContainerType());
  return research ? &ResearchInfoSetups::Shipped().Get(research->type) : nullptr;
}

}  // namespace

GUSHMORE_COMPONENT(CustomViewItem);

void CustomViewItem::Declare(Fields& fields) {
  fields("looks", _looks)("preview", _preview)("title", _titleText)("stateText", _stateText)("stateIcon", _stateIcon);
  fields("drawingBG", _drawingBG)("closedBG", _closedBG)("frame", _itemFrame);
  fields("effects", _effects)("description", _description);
  fields("actionButton", _actionButton)("actionIcon", _actionIcon)("actionText", _actionText);
  fields("price", _price)("priceIcon", _priceIcon)("priceText", _priceText);
  fields("priceColor", _priceColor)("noMoneyColor", _noMoneyColor)("timerView", _timerView)("timer", _rentTimer);
}

void CustomViewItem::Awake() {
  using enum MessengerKeys;
  _actionButton->OnClick.Add(this, [this] { _clickCallback(_itemData.value()); });
  _rentTimer->OnCountdownFinish.Add(this, &CustomViewItem::OnTimerFinished);
  // A row must redraw even when the change was made through another row: applying one pump means
  // that the previous one is no longer applied.
  for (const MessengerKeys key :
       {ACTIVE_MACHINE_CHANGED, ACTIVE_HOME_CONTAINER_CHANGED, MACHINE_PURCHASED, HOME_CONTAINER_PURCHASED}) {
    Messenger::AddListener(key, this, &CustomViewItem::SetItemState);
  }
}

void CustomViewItem::UpdateState(const CustomItemData& item, Callback<CustomItemData> clickCallback) {
  _itemData = item;
  _clickCallback = std::move(clickCallback);
  SetItemState();
}

void CustomViewItem::SetItemState() {
  // A message can arrive before the row has been given its first item.
  if (!_itemData) return;
  const CustomItemInfo info = CustomItemInfo::Of(*_itemData);
  const CustomItemState state = _itemData->State();
  _titleText->SetTerm(info.titleKey);
  ShowDescription(info);
  ShowState(info, state);
  ShowButton(state);
  ShowPrice(info, state);
  ShowTimer(state);
}

void CustomViewItem::ShowDescription(const CustomItemInfo& info) {
  // An effect needs both a kind and a bonus, so the shorter list sets the count: three effects
  // with two bonuses give two lines.
  const std::size_t count = std::min(info.effects.size(), info.bonusValues.size());
  // The loop covers every line of the row, so that lines left over from a previous item are
  // switched off. Effects beyond the number of lines are not shown.
  for (std::size_t i = 0; i < _effects.size(); ++i) {
    _effects[i]->SetActive(i < count);
    if (i < count)
      _effects[i]->Setup(_looks->EffectIcon(info.effects[i]), info.descriptionKeys.at(i), info.bonusValues[i]);
  }

  // The general description stands in only when there are no effect lines. It uses the first term,
  // so the list of terms must not be empty.
  _description->SetActive(count == 0);
  if (count > 0) return;
  // Only pumps take a picture from their research; a barrel gets an empty sprite, which hides the
  // icon of the line.
  const ResearchInfoSetup* research = _itemData->IsPump() ? ResearchOf(*_itemData) : nullptr;
  _description->Setup(research != nullptr ? research->descriptionSprite : Sprite(), info.descriptionKeys.at(0));
}

void CustomViewItem::ShowState(const CustomItemInfo& info, CustomItemState state) {
  const CustomItemLooks::State& look = _looks->StateParams(state);
  _stateIcon->SetSprite(look.icon);
  _stateText->SetTerm(look.text);
  _stateText->SetColor(look.textColor);
  _itemFrame->SetActive(static_cast<bool>(look.frame));
  _itemFrame->SetSprite(look.frame);

  // A closed item shows the picture of the research that opens it. If no research does, its normal
  // graphic is used.
  const ResearchInfoSetup* research = state == CLOSED ? ResearchOf(*_itemData) : nullptr;
  _drawingBG->SetActive(state == CLOSED);
  _closedBG->SetActive(state == CLOSED);
  _preview->SetSprite(research != nullptr ? research->sprite : info.graphic);
}

void CustomViewItem::ShowButton(CustomItemState state) {
  // An item already in use leaves nothing to do, so its button is hidden and keeps its old
  // contents.
  _actionButton->SetActive(state != APPLIED);
  if (state == APPLIED) return;
  const CustomItemLooks::State& look = _looks->StateParams(state);
  _actionButton->Target()->SetSprite(look.buttonImage);
  _actionIcon->SetActive(static_cast<bool>(look.buttonIcon));
  _actionIcon->SetSprite(look.buttonIcon);
  _actionText->SetTerm(look.buttonText);
}

void CustomViewItem::ShowPrice(const CustomItemInfo& info, CustomItemState state) {
  // In these states the next step costs no currency, so a price would mislead. A gold item in its
  // cooldown is not among them and does show its price.
  const bool isPaidFor = state == APPLIED || state == WAIT_FOR_APPLY || state == IS_RENTED || state == RENT;
  _price->SetActive(_itemData->Price() > 0 && !isPaidFor);
  _priceIcon->SetSprite(info.priceTypeImage);
  _priceText->SetText(TextUtils::FormatShort(static_cast<double>(_itemData->Price())));
  _priceText->SetColor(EquipmentUtils::CanAfford(*_itemData) ? _priceColor : _noMoneyColor);
}

void CustomViewItem::ShowTimer(CustomItemState state) {
  Ticks end = 0;
  // Kept for OnTimerFinished, which gets no state of its own and must know which record has run
  // out.
  _timerCountsCooldown = state == IS_COOLDOWN;
  if (_timerCountsCooldown) {
    // IS_COOLDOWN is returned only for an item with a rent slot, so the optional holds a value
    // here.
    end = _itemData->Rent()->GetCooldownEnd();
  } else if (_itemData->IsRentable() && _itemData->IsAlreadyRented() && (state == IS_RENTED || state == APPLIED)) {
    // An applied item may be owned or rented, which is why the rent flag is tested besides the
    // state.
    end = _itemData->Rent()->GetRentEnd();
  }

  // Read once, so that the test and the countdown use the same moment. With an end 20 minutes
  // ahead the timer runs 20 minutes; with an end of 0 or in the past it is hidden and stopped.
  const Ticks now = Clock::UtcTicks();
  _timerView->SetActive(end > now);
  end > now ? _rentTimer->StartCountdown(now, end - now) : _rentTimer->StopCountdown();
}

void CustomViewItem::OnTimerFinished() {
  const RentSlot rent = _itemData->Rent().value();
  _timerCountsCooldown ? rent.EndCooldown() : rent.EndRent();
  // EndCooldown only writes the record and sends no message itself, so the row has to redraw on
  // its own.
  SetItemState();
}

}  // namespace Korvane::Gushmore
