/*
 * Links one detector to the lever: its drags set the progress, and Update springs the lever back
 * after release. Two hints are offered, a swinging hand that blocks touch and a repeating
 * demonstration that moves the clip itself and leaves the progress alone. StopFingerAnim ends
 * either one and poses the lever by its real progress again.
 */
#include "extraction/machine_views/swipe_machine_view.h"

#include "engine/scene/scenes.h"
#include "extraction/hand/machine_extraction_controller.h"

namespace Korvane::Gushmore {
namespace {

/// How far into the work clip the demonstration pulls the lever.
constexpr float kDemonstratedClipTime = 0.3F;

}  // namespace

GUSHMORE_COMPONENT(SwipeMachineView);

void SwipeMachineView::Declare(Fields& fields) {
  MachineView::Declare(fields);
  fields("detector", _detector)("fingerPosition", _fingerPosition)("restoreSpeed", _restoreSpeed);
  fields("startAngle", _startAngle)("endAngle", _endAngle);
}

void SwipeMachineView::Awake() {
  MachineView::Awake();
  _detector->ProgressChanged.Add(this, &SwipeMachineView::SetProgress);
  _detector->ControlChanged.Add(this, &SwipeMachineView::OnControlChanged);
}

void SwipeMachineView::Update() {
  // With the default speed of 10, a lever that is fully down is back in a tenth of a second.
  if (!IsControlled()) SpringBack(_restoreSpeed);
}

void SwipeMachineView::OnControlChanged(bool controlling) {
  ControlChanged(controlling);
  // With an action distance of 0.6 and the lever at 0.5, the zero height rises by 0.3, so the
  // resting finger again reads 0.3 / 0.6 = 0.5.
  if (controlling) _detector->SetProgress(Progress());
}

void SwipeMachineView::PlayFingerAnim(const Ref<Object>& fingerOn, const Ref<Object>&, const Ref<Object>&,
                                      float duration) {
  StopFingerAnim();
  // Must follow StopFingerAnim, which makes the detector touchable.
  _detector->GetObject()->SetTouchable(false);
  HintHands::Swing(_hands.Place(fingerOn, _fingerPosition), _startAngle, _endAngle, duration);
}

void SwipeMachineView::PlayFingerSwipeAnim(const Ref<Object>& fingerOn, const Ref<Object>& fingerOff, float duration) {
  // Comes before the new hands are kept, or its Clear would destroy them.
  StopFingerAnim();
  fingerOff->SetActive(false);
  _hands.Keep(fingerOff);
  _hands.Place(fingerOn, _fingerPosition)->SetRotation(_startAngle);
  Demonstrate(fingerOn, duration);
}

void SwipeMachineView::Demonstrate(const Ref<Object>& hand, float duration) {
  const Callback<float> pose(&Animation(), &Animator::SetClipTime);
  // One round turns the hand to the end angle, brings lever and hand back together, then pulls the
  // lever. The clip time is read anew each round, so the second starts from the 0.3 that the first
  // left.
  _demonstration = Tween::Sequence(hand)
                       .Append(Tween::Rotate(hand, _endAngle, duration))
                       .Append(Tween::Value(Animation().ClipTime(), 0, duration, pose))
                       .Join(Tween::Rotate(hand, _startAngle, duration))
                       .Append(Tween::Value(0, kDemonstratedClipTime, duration, pose))
                       .OnComplete(this, [this, hand, duration] {
                         if (const auto controller = Scenes::Find<MachineExtractionController>())
                           controller->SetupDrop(DropPosition());
                         // Starts the next round and stores its tween in _demonstration, so that
                         // StopFingerAnim kills the one now running.
                         Demonstrate(hand, duration);
                       });
}

void SwipeMachineView::StopFingerAnim() {
  _detector->GetObject()->SetTouchable(true);
  _demonstration.Kill();
  _hands.Clear();
  // The demonstration may have left the clip part of the way down.
  ShowLever(Progress());
}

}  // namespace Korvane::Gushmore
