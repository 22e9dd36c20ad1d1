/*
 * Works the active machine without the player, by a looping tween on its progress and a finger
 * animation beside it. Play starts a routine that waits for the machine to be ready, clears away
 * the previous strokes and begins new ones. A change of machine leads back to Play, and _view
 * remembers which machine is being worked.
 */
#include "progression/bonus_views/auto_tapping.h"

#include <utility>

#include "core/messaging/messenger.h"
#include "engine/scene/scenes.h"
#include "extraction/hand/machine_extraction_controller.h"
#include "extraction/machine_views/auto_machine_view.h"
#include "progression/bonuses/bonuses_utils.h"

namespace Korvane::Gushmore {
namespace {

constexpr float kStartDelay = 0.1F;
constexpr float kMachineChangeDelay = 0.5F;

}  // namespace

GUSHMORE_COMPONENT(AutoTapping);

void AutoTapping::Declare(Fields& fields) {
  fields("pressHand", _pressHand)("pivotHand", _pivotHand)("releaseHand", _releaseHand);
  fields("baseDuration", _baseDuration);
}

void AutoTapping::OnEnable() {
  Messenger::AddListener(MessengerKeys::ACTIVE_MACHINE_CHANGED, this, [this] {
    Invoke(kMachineChangeDelay, [this] {
      // Asked after the delay, so a bonus that ended meanwhile starts nothing.
      if (BonusesUtils::IsAuto()) Play();
    });
  });
}

void AutoTapping::OnDisable() {
  _strokes.Kill();
  Messenger::RemoveListeners(this);
}

void AutoTapping::Play() {
  // Drops a start that is still waiting, so that only the latest one goes on.
  _starting.Stop();
  _starting = StartRoutine(StartAutoAnim());
}

void AutoTapping::Stop() {
  // The routine goes first, or a start still waiting would set the strokes going again after the
  // stop.
  _starting.Stop();
  StopAutoAnim();
}

Routine AutoTapping::StartAutoAnim() {
  co_await Seconds(kStartDelay);
  const auto pump = Scenes::Find<MachineExtractionController>();
  while (!pump->IsMachineReady()) co_await NextFrame();
  // A machine already being worked keeps its stroke instead of jumping back to the beginning.
  if (_view == pump->GetActiveMachine()) co_return;
  StopAutoAnim();
  Activate(pump->GetActiveMachine());
}

void AutoTapping::Activate(const Ref<MachineView>& view) {
  _view = view;
  if (const auto robot = view.As<AutoMachineView>()) robot->AutoBonusOn();
  // The base duration covers a stroke there and back: 0.6 seconds would make 0.3 up and 0.3 down.
  const float secondsEachWay = _baseDuration / 2;
  _strokes =
      Tween::Value(0, 1, secondsEachWay, {view, &MachineView::SetProgress}).Loops(Tween::kForever, LoopType::Yoyo);
  view->AutoExtractionChanged(true);
  view->PlayFingerAnim(CreateHand(_pressHand), CreateHand(_releaseHand), CreateHand(_pivotHand), secondsEachWay);
}

void AutoTapping::StopAutoAnim() {
  _strokes.Kill();
  // Emptying _view makes a second call harmless and lets the same machine be started again later.
  if (const Ref<MachineView> view = std::exchange(_view, nullptr)) {
    if (const auto robot = view.As<AutoMachineView>()) robot->AutoBonusOff();
    view->AutoExtractionChanged(false);
    view->SetProgress(0);
    view->StopFingerAnim();
  }
  for (const Ref<Object>& hand : std::exchange(_hands, {})) {
    if (hand) hand->Destroy();
  }
}

Ref<Object> AutoTapping::CreateHand(const Template& hand) {
  const Ref<Object> created = _hands.emplace_back(hand.Instantiate(this));
  created->SetActive(false);
  return created;
}

}  // namespace Korvane::Gushmore
