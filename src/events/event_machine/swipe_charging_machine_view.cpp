/*
 * Runs the event machine either as a pump worked by hand or as one that works by itself, switched
 * by the events of its charger. Start hooks those events before it hands the charger its view.
 * During automatic work an endless tween feeds SetProgress, which makes the drops and moves the
 * lever; without it, progress goes to the base class and Update springs the lever back.
 */
#include "events/event_machine/swipe_charging_machine_view.h"

#include <utility>

#include "core/audio/play_sound.h"
#include "core/messaging/messenger.h"
#include "events/event_machine/swipe_charger_config.h"
#include "events/event_machine/swipe_charging_machine_action_detector.h"
#include "extraction/drops/passing_effect.h"
#include "locations/scene/common_location_controller.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(SwipeChargingMachineView);

void SwipeChargingMachineView::Declare(Fields& fields) {
  MachineView::Declare(fields);
  fields("charger", _swipeChargerView)("chargerButton", _clickActionDetector)("restoreSpeed", _restoreSpeed);
  fields("upgradeParticle", _upgradeParticle)("chargingParticle", _chargingParticle)("controlling", _posedFromOutside);
}

void SwipeChargingMachineView::Awake() {
  MachineView::Awake();
  Self().GetInChildren<SwipeChargingMachineActionDetector>()->Init({this, &MachineView::DropActivation});
  _clickActionDetector->Click.Add(this, &SwipeChargingMachineView::UpdateChargingProgress);
}

void SwipeChargingMachineView::OnEnable() {
  Messenger::AddListener(MessengerKeys::BigOilEventMachineLevelChanged, this,
                         &SwipeChargingMachineView::PlayUpgradeParticle);
}

void SwipeChargingMachineView::Start() {
  if (CurrentLocation() == LocationType::EVENT_SAND_DUNES) Animation().SetSkin("event");
  _swipeCharger.AutoActivated.Add(this, &SwipeChargingMachineView::OnAutoActivated);
  _swipeCharger.AutoDeactivated.Add(this, &SwipeChargingMachineView::OnAutoDeactivated);
  _swipeCharger.Init(_swipeChargerView);
  MachineView::Start();
  // Comes after the listeners are added and the base class has started, so an AutoActivated raised
  // here finds the machine ready to stroke.
  _swipeCharger.TryRecover();
}

void SwipeChargingMachineView::Update() {
  // A spring would fight the automatic stroke, or the outside pose, over the same lever.
  if (!_autoIsActive && !_posedFromOutside) SpringBack(_restoreSpeed);
}

void SwipeChargingMachineView::OnDisable() {
  // Pairs with OnEnable, so that enabling the machine again doesn't leave it with two listeners
  // for one message.
  Messenger::RemoveListeners(this);
  MachineView::OnDisable();
}

void SwipeChargingMachineView::OnApplicationPause(bool paused) {
  if (!paused && _autoIsActive) _swipeCharger.CreditUnwatchedWork();
}

void SwipeChargingMachineView::SetProgress(float progress) {
  // Uncharged, it is a pump like any other to the timed bonus that works the lever at home.
  if (!_autoIsActive) return MachineView::SetProgress(progress);
  _progress = progress;
  if (progress <= kRearmProgress) _cycleProcessed = false;
  // The flag holds a stroke to one drop; without it, each update above the threshold would drop
  // again. It is cleared above once the lever has come back down to kRearmProgress.
  if (!_cycleProcessed && progress >= _activationThreshold) {
    DropActivationWithoutTutor();
    _cycleProcessed = true;
  }
  ShowLever(progress);
}

void SwipeChargingMachineView::DropActivationWithoutTutor() {
  MachineView::DropActivationWithoutTutor();
  _swipeCharger.MarkUsing();
}

void SwipeChargingMachineView::UpdateChargingProgress() {
  _swipeCharger.AppendProgress();
  PlaySound("click", 0.3F);
  ShowPassingEffect(_chargingParticle, _swipeChargerView->GetObject()->Position(), 1);
}

void SwipeChargingMachineView::OnAutoActivated() {
  // AutoStateChange fires on a real change of state. A repeated activation restarts the stroke
  // below without announcing it again.
  if (!std::exchange(_autoIsActive, true)) AutoStateChange.Invoke();
  if (_posedFromOutside) return;
  _autoStroke.Kill();
  // The tween's time covers one way, up or down, so a setting of 1 second gives a drop every 2
  // seconds.
  _autoStroke = Tween::Value(0, 1, SwipeChargerConfig::Instance().WorkSpeedInSeconds(),
                             {this, &SwipeChargingMachineView::SetProgress})
                    .Loops(Tween::kForever, LoopType::Yoyo);
}

void SwipeChargingMachineView::OnAutoDeactivated() {
  if (std::exchange(_autoIsActive, false)) AutoStateChange.Invoke();
  // The lever stays where the stroke left it, and Update then springs it back unless it is posed
  // from outside.
  _autoStroke.Kill();
}

void SwipeChargingMachineView::PlayUpgradeParticle() {
  // Particles left from an earlier upgrade are removed, so two upgrades in a row show as separate
  // bursts.
  _upgradeParticle->Clear();
  _upgradeParticle->Play();
}

}  // namespace Korvane::Gushmore
