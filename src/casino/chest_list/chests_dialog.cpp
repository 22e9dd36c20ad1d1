/*
 * Switches between the slots page and the inventory page, and flies a chest from one to the other.
 * Page changes run through the toggles, whose callbacks call ShowPage, so tab and page stay in
 * step. The flight is a routine framed by CHEST_ANIMATION_START and CHEST_ANIMATION_END; the slot
 * rows hold their old look between the two, so a start must be followed by an end.
 */
#include "casino/chest_list/chests_dialog.h"

#include "core/analytics/amplitude_event_sender.h"
#include "core/boot/context.h"
#include "core/messaging/messenger.h"
#include "engine/animation/tween.h"
#include "engine/widgets/image.h"
#include "ui/dialogs/oil_dialogs_container.h"

namespace Korvane::Gushmore {
namespace {

constexpr float kSwellSeconds = 0.6F;
constexpr float kScrollSeconds = 0.2F;
constexpr float kMoveSeconds = 0.35F;
constexpr float kExplosionSeconds = 1;

}  // namespace

GUSHMORE_COMPONENT(ChestsDialog);

void ChestsDialog::Declare(Fields& fields) {
  fields("slotsTab", _chestsButton)("inventoryTab", _inventoryButton);
  fields("slotsPage", _chestsList)("inventoryPage", _inventoryList)("slots", _chestSlots);
  fields("chest", _chest)("explosion", _explosion);
}

void ChestsDialog::Awake() {
  _chestsButton->OnValueChanged.Add(this, [this](bool on) {
    if (on) ShowPage(false);
  });
  _inventoryButton->OnValueChanged.Add(this, [this](bool on) {
    if (on) ShowPage(true);
  });
}

void ChestsDialog::Start() {
  Dialog::Start();
  // A tab that is already on when the dialog starts has its page shown here, without waiting for a
  // change of value.
  if (_chestsButton->IsOn()) ShowPage(false);
}

void ChestsDialog::SetChestsPage() { _chestsButton->SetIsOn(true); }

void ChestsDialog::SetInventoryPage(const Action& onComplete) {
  _inventoryButton->SetIsOn(true);
  // Runs within the same call, straight after the tab is set.
  onComplete();
}

void ChestsDialog::ShowPage(bool inventory) {
  _chestsList->SetActive(!inventory);
  _inventoryList->SetActive(inventory);
  Context::Analytics().SendEvent(inventory ? AmplitudeEventsKeys::ui_chest_storage_show
                                           : AmplitudeEventsKeys::ui_chest_places_show);
}

void ChestsDialog::PlayChestAnimation(Vec2 start, const Sprite& sprite, std::int64_t slot) {
  Messenger::Broadcast(MessengerKeys::CHEST_ANIMATION_START);
  const Ref<Object> chest = _chest.Instantiate(this);
  chest->Get<Image>()->SetSprite(sprite);
  chest->SetPosition(start);
  // Slots count from 1 and the list from 0, so slot 3 flies to element 2; a number outside the
  // list makes at() throw.
  StartRoutine(FlyChest(chest, _chestSlots.at(slot - 1)));
}

Routine ChestsDialog::FlyChest(Ref<Object> chest, Ref<Object> slotAnchor) {
  // The negative x mirrors the picture. Each later scale keeps that sign, so the chest does not
  // flip in flight.
  chest->SetScale({-1, 1});
  Tween::MoveY(chest, chest->Position().y + 1, 0.5F).Ease(Ease::OutCubic);
  Tween::Scale(chest, {-1.3F, 1.3F}, kSwellSeconds);
  co_await Seconds(kSwellSeconds);

  // The page turns while the chest is in the air, 0.6 seconds after the start.
  SetChestsPage();
  Tween::Value(_chestsList->NormalizedPosition().y, 0, kScrollSeconds, {_chestsList, &ScrollView::SetVerticalPosition});
  co_await Seconds(kScrollSeconds);

  Tween::Scale(chest, {-1, 1}, 0.8F);
  // The anchor's position is read only now, after the scroll has had its time, because scrolling
  // moves the slots.
  Tween::Move(chest, slotAnchor->Position(), kMoveSeconds).Ease(Ease::OutCubic);
  co_await Seconds(kMoveSeconds);

  const Ref<Object> explosion = _explosion.Instantiate(this);
  explosion->SetPosition(chest->Position());
  chest->Destroy();
  // Sent 0.6 + 0.2 + 0.35 = 1.15 seconds after the start, before the wait for the explosion, so
  // the slot's row shows the chest while the blast still plays.
  Messenger::Broadcast(MessengerKeys::CHEST_ANIMATION_END);
  co_await Seconds(kExplosionSeconds);
  explosion->Destroy();
}

Ref<ChestsDialog> OilDialogsContainer::ShowChestsDialog() { return Open<ChestsDialog>("dialogs/chests_dialog_list"); }

}  // namespace Korvane::Gushmore
