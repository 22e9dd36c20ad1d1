/*
 * Places the active pump and turns its strokes into oil. A change of type destroys the old view,
 * starts an asynchronous load and rebuilds the drop pool; once loaded, the new view gets callbacks
 * into DropItem and DropSecondItem. Both callbacks pay through PayDrop and then roll for prizes.
 * The oil per drop is cached and refreshed on enabling and by messages, so a stroke does not
 * compute it anew.
 */
#include "extraction/hand/machine_extraction_controller.h"

#include <cmath>

#include "core/analytics/events_extraction_sender.h"
#include "core/audio/play_sound.h"
#include "core/boot/context.h"
#include "core/messaging/messenger.h"
#include "core/wallet/counter_manager.h"
#include "extraction/drops/passing_effect.h"
#include "extraction/hand/stroke_effect.h"
#include "extraction/machine_views/click_swipe_machine.h"
#include "extraction/machines/machine_utils.h"
#include "progression/bonuses/bonuses_utils.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(MachineExtractionController);

void MachineExtractionController::Declare(Fields& fields) {
  fields("machines", _machines)("drops", _drops)("strokeEffect", _strokeEffect)("prize", _prize);
}

void MachineExtractionController::Awake() { SetActiveMachine(MachineUtils::GetActiveMachineType()); }

void MachineExtractionController::OnEnable() {
  RecalculateExtraction();
  for (const auto key : {MessengerKeys::MACHINE_UPGRADE_COUNT_CHANGED, MessengerKeys::MACHINE_BONUS_CHANGED}) {
    Messenger::AddListener(key, this, &MachineExtractionController::RecalculateExtraction);
  }
  Messenger::AddListener(MessengerKeys::ACTIVE_MACHINE_CHANGED, this, [this](const Bundle& bundle) {
    SetActiveMachine(bundle.Get<MachineType>(MessengerKeys::UPDATED_VALUE));
    RecalculateExtraction();
  });
}

// Removes by owner, which covers the listeners added in OnEnable, so enabling again does not
// register them twice.
void MachineExtractionController::OnDisable() { Messenger::RemoveListeners(this); }

void MachineExtractionController::RecalculateExtraction() {
  _machineExtractionValue = MachineUtils::GetMachineExtraction();
  EventsExtractionSender::SendEventAboutHandExtraction();
}

void MachineExtractionController::SetActiveMachine(MachineType type) {
  // A repeated message for the same type must not destroy and reload a pump that is already in
  // place.
  if (type == _machineType) return;
  _machineType = type;
  if (_machineView) _machineView->GetObject()->Destroy();
  _machineView = nullptr;

  // The load for the previous type is stopped, so that its callback does not place a pump for a
  // choice already superseded.
  _load.Stop();
  _load = _machines->GetMachineReference(type).LoadAsync({this, &MachineExtractionController::InstantiateMachine});

  if (_dropItemsPool) _dropItemsPool->Clear();
  _dropItemsPool.emplace(type == MachineType::BIG_OIL_EVENT ? _drops->Get() : _drops->Get(type), this);
}

void MachineExtractionController::InstantiateMachine() {
  _machineView = _machines->GetMachineReference(_machineType).Instantiate<MachineView>(this);
  _machineView->Setup({this, &MachineExtractionController::DropItem});
  _machineView->SetupSecondDrop({this, &MachineExtractionController::DropSecondItem});
  MachineLoaded.Invoke();
  Messenger::Broadcast(MessengerKeys::FORGOTTEN_PRIZES, Bundle().Set(MessengerKeys::TO_HOME, true));
}

void MachineExtractionController::DropItem() {
  PlaySound("drop", 0.1F);
  double amount = _machineExtractionValue;
  const Ref<ClickSwipeMachine> twin = _machineView.As<ClickSwipeMachine>();
  const bool automatic = BonusesUtils::IsAuto();
  // Only a button held by hand earns the multiplier: 10 per drop with a multiplier of 2 pays 20,
  // but still 10 under the automatic bonus.
  if (twin && twin->IsClick() && !automatic) amount *= MachineUtils::GetActiveMachine().dropMultiplier;

  // A pump without a lever uses the first spout. On a twin, the lever alone uses the second spout;
  // button and lever together, or the automatic bonus, let an unpaid drop fall from the second and
  // pay for the one at the first.
  const bool byButton = !twin || twin->IsClick() || automatic;
  const bool byLever = twin && (twin->Controlling() || automatic);
  if (byButton && byLever) SetupDrop(_machineView->DropPosition2());
  PayDrop(amount, byButton ? _machineView->DropPosition() : _machineView->DropPosition2());

  Messenger::Broadcast(MessengerKeys::TASK_PUMP_USAGE,
                       Bundle().Set(MessengerKeys::TYPE, _machineType).Set(MessengerKeys::PASSIVE, false));
  CheckDropPrizes();
}

void MachineExtractionController::DropSecondItem() {
  PayDrop(_machineExtractionValue, _machineView->DropPosition2());
  CheckDropPrizes();
}

void MachineExtractionController::PayDrop(double amount, Vec2 spout) {
  // The fraction is dropped and not carried over: 2.9 credits 2, and 0.9 credits nothing.
  const double whole = std::trunc(amount);
  Gushmore::DropItem& drop = _dropItemsPool->Take();
  drop.DefaultDrop(spout);
  // The barrel stands under the first spout, whichever one is at work.
  const Ref<Object> effect = ShowPassingEffect(_strokeEffect, _machineView->DropPosition(), StrokeEffect::kSeconds);
  effect->Get<StrokeEffect>()->Show(whole, drop.Picture());
  Context::Wallet().AppendCounterValue(CounterType::OIL, whole);
}

void MachineExtractionController::SetupDrop(Vec2 position) { _dropItemsPool->Take().DefaultDrop(position); }

}  // namespace Korvane::Gushmore
