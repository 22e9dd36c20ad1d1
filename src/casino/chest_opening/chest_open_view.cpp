/*
 * Rolls prizes into the cells, throws them out of the chest and pays them out. SetPrizes leaves
 * one owed action per rolled prize in _grants, and GrantPrizes runs them when the dialog closes or
 * the next chest is opened. OpenNext repeats the round inside the same view while stock lasts. A
 * chest from the stock must be subtracted before SetPrizes, which shows the remaining count.
 */
#include "casino/chest_opening/chest_open_view.h"

#include <string>
#include <utility>

#include "casino/chest_opening/chest_prize_effect.h"
#include "casino/chests/chest_rolls.h"
#include "casino/chests/chest_utils.h"
#include "core/analytics/amplitude_event_sender.h"
#include "core/audio/play_sound.h"
#include "core/boot/context.h"
#include "core/messaging/messenger.h"
#include "extraction/containers/container_utils.h"
#include "ui/dialogs/oil_dialogs_container.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(ChestOpenView);

void ChestOpenView::Declare(Fields& fields) {
  fields("type", _chestType)("chest", _chest)("get", _getButton)("next", _getNextButton);
  fields("count", _countObject)("countText", _countText);
}

void ChestOpenView::Awake() {
  _prizes = Self().GetAllInChildren<Prize>();
  for (const Ref<Prize>& cell : _prizes) cell->Get<ChestPrizeEffect>()->SetStart(_chest);
  // The button grants nothing itself: it closes the dialog, whose Hide calls GetPrizes.
  _getButton->OnClick.Add(Self().GetInParents<Dialog>(), &Dialog::Hide);
  if (_getNextButton) _getNextButton->OnClick.Add(this, [this] { StartRoutine(OpenNext()); });
}

void ChestOpenView::SetPrizes() {
  // ChestsListView sorts its rows on this message, so the stock has to be up to date by now.
  Messenger::Broadcast(MessengerKeys::CHEST_OPENED);
  PlaySound("open_box");
  const auto rolled = RollChestPrizes(_chestType, ContainerUtils::GetContainerVolume(ContainerType::HOME));
  for (std::size_t index = 0; index < rolled.size(); ++index) {
    Prize& cell = *_prizes.at(index);
    cell.SetPrize(rolled[index].type, rolled[index].amount, true);
    // The cell needs its prize before it can owe it, hence SetPrize first.
    _grants.push_back(cell.Owe(ConstructorPlace::chest, "chest"));
  }
  if (_getNextButton) ShowStock();
  ShowPrizesMoving();
}

void ChestOpenView::GetPrizes() {
  GrantPrizes();
  // Sent when the dialog closes; chests passed over with the next button are granted without this
  // event.
  Context::Analytics().SendEvent(AmplitudeEventsKeys::chest_collect, {{AmplitudeParameter::type, _chestType}});
}

void ChestOpenView::GrantPrizes() {
  // The list is emptied before the actions run, so a second call finds nothing left to grant.
  for (const Action& grant : std::exchange(_grants, {})) grant();
}

void ChestOpenView::ShowStock() {
  const std::int64_t stock = ChestUtils::GetChestsCount(_chestType);
  // The chest being shown is already subtracted. With 2 left the count shows and the get button is
  // hidden; with 1 left the get button returns; with 0 the next button goes as well.
  const bool hasSeveral = stock >= 2;
  _countObject->SetActive(hasSeveral);
  _countText->SetText(std::to_string(stock));
  _getButton->SetActive(!hasSeveral);
  if (!HasNext()) _getNextButton->SetActive(false);
}

void ChestOpenView::ShowPrizesMoving() {
  _landedCount = 0;
  const Action onLanded(this, [this] {
    // With four cells, the fourth landing brings the next button back, provided there is still
    // stock.
    if (++_landedCount == _prizes.size() && _getNextButton) _getNextButton->SetActive(HasNext());
  });
  for (const Ref<Prize>& cell : _prizes) cell->Get<ChestPrizeEffect>()->Show(onLanded);
}

Routine ChestOpenView::OpenNext() {
  _getNextButton->SetActive(false);
  // The old prizes are paid before the cells are filled again by SetPrizes.
  GrantPrizes();
  for (const Ref<Prize>& cell : _prizes) cell->Get<ChestPrizeEffect>()->Hide();
  while (IsCovered()) co_await Seconds(1);
  // The stock may have changed while another dialog lay on top, so it is checked again before a
  // chest is taken.
  if (!HasNext()) co_return;
  ChestUtils::AddChests(_chestType, -1);
  Messenger::Broadcast(MessengerKeys::CHEST_OPEN);
  SetPrizes();
}

bool ChestOpenView::IsCovered() const {
  // The last active dialog counts as the topmost one.
  return Dialogs().GetDialogsController().ActiveDialogs().back() != Self().GetInParents<Dialog>();
}

bool ChestOpenView::HasNext() const { return ChestUtils::GetChestsCount(_chestType) > 0; }

}  // namespace Korvane::Gushmore
