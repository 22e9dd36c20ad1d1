/*
 * Moves one lever with two fingers. Each detector records where its own finger came down, but only
 * the first one's events are subscribed to here. Its progress reaches SetProgress when both
 * fingers have travelled the same way, and Update lets the lever spring back once control ends.
 * The hint is a pair of swinging hands that mirror each other.
 */
#include "extraction/machine_views/double_machine_view.h"

#include "engine/input/input.h"

namespace Korvane::Gushmore {
namespace {

constexpr float kOwnHintSeconds = 0.5F;

/// How far down the detector's finger has moved; 0 without one.
float Travel(const LeverDetector& detector) {
  for (const Touch& touch : Input::Touches()) {
    if (touch.id == detector.TouchPointer()) return detector.YTouchPoint() - touch.position.y;
  }
  return 0;
}

}  // namespace

GUSHMORE_COMPONENT(DoubleMachineView);

void DoubleMachineView::Declare(Fields& fields) {
  MachineView::Declare(fields);
  fields("detector1", _detector1)("detector2", _detector2)("restoreSpeed", _restoreSpeed);
  fields("fingerOn", _fingerOn)("finger1Position", _finger1Position)("finger2Position", _finger2Position);
  fields("startAngle", _startAngle)("endAngle", _endAngle)("helpActive", _helpActive);
}

void DoubleMachineView::Awake() {
  MachineView::Awake();
  _detector1->ProgressChanged.Add(this, &DoubleMachineView::OnProgressChanged);
  _detector1->ControlChanged.Add(this, &DoubleMachineView::OnControlChanged);
}

void DoubleMachineView::Update() {
  if (!IsControlled()) SpringBack(_restoreSpeed);
}

void DoubleMachineView::OnProgressChanged(float progress) {
  if (Input::TouchCount() < 2) return;
  // The product is positive only when both fingers are above or both below their starting heights:
  // 0.2 and 0.1 give 0.02, while 0.2 and -0.1, or the 0 of a missing finger, leave the lever where
  // it is.
  if (Travel(*_detector1) * Travel(*_detector2) > 0) SetProgress(progress);
  if (_helpActive) StopFingerAnim();
}

void DoubleMachineView::OnControlChanged(bool controlling) {
  ControlChanged(controlling);
  if (!controlling) return;
  // Raises the zero height so that a half-sprung lever is taken up where it is instead of jumping
  // to 0.
  _detector1->SetProgress(Progress());
  _detector2->SetProgress(Progress());
}

void DoubleMachineView::PlayFingerAnim(const Ref<Object>&, const Ref<Object>&, const Ref<Object>& fingerOnPivot,
                                       float duration) {
  _hands.Clear();
  const Ref<Object> mirrored = _hands.PlaceCopy(fingerOnPivot, _finger1Position);
  // The flip mirrors the picture, so the angles are negated too: a swing from -20 to 10 becomes
  // one from 20 to -10.
  mirrored->SetScale(mirrored->Scale() * Vec2{-1, 1});
  HintHands::Swing(mirrored, -_startAngle, -_endAngle, duration);
  HintHands::Swing(_hands.PlaceCopy(fingerOnPivot, _finger2Position), _startAngle, _endAngle, duration);
}

void DoubleMachineView::PlayFingerAnim() { PlayFingerAnim(nullptr, nullptr, _fingerOn, kOwnHintSeconds); }

}  // namespace Korvane::Gushmore
