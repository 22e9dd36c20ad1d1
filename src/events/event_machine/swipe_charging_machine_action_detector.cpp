/*
 * Turns the movement of a lever into strokes. Progress from the base detector or from the
 * automatic tween goes through Pull, which poses the lever and fires the stroke callback, while
 * Update lets a released lever sink back.
 */
#include "events/event_machine/swipe_charging_machine_action_detector.h"

#include <utility>

namespace Korvane::Gushmore {
namespace {

constexpr float kActivationThreshold = 0.5F;
/// The share of the lever's clip that a whole stroke plays.
constexpr float kMaxAnimProgress = 0.5F;
constexpr float kRestoreSpeed = 1.5F;

}  // namespace

GUSHMORE_COMPONENT(SwipeChargingMachineActionDetector);

void SwipeChargingMachineActionDetector::Declare(Fields& fields) {
  LeverDetector::Declare(fields);
  fields("lever", _lever);
}

void SwipeChargingMachineActionDetector::Awake() {
  _lever->Play("animation");
  // At speed 0 the clip doesn't run by itself, so the lever stands where Pose puts it.
  _lever->SetSpeed(0);
  ProgressChanged.Add(this, &SwipeChargingMachineActionDetector::Pull);
  // A flick can pass the threshold in its very first move.
  ControlChanged.Add(this, [this](bool) { _swiped = false; });
}

void SwipeChargingMachineActionDetector::Update() {
  // The return goes through Pose and not Pull, so it neither fires a stroke nor touches _swiped.
  if (_progress > 0 && !Touched() && !GetCustomAutoState()) Pose(Clamp01(_progress - Time::Delta() * kRestoreSpeed));
}

void SwipeChargingMachineActionDetector::EnableAuto() {
  _autoStroke.Kill();
  _autoStroke = Tween::Value(0, 1, 0.25F, {this, &SwipeChargingMachineActionDetector::Pull})
                    .Loops(Tween::kForever, LoopType::Yoyo);
}

void SwipeChargingMachineActionDetector::DisableAuto() {
  _autoStroke.Kill();
  Pose(0);
}

void SwipeChargingMachineActionDetector::Pull(float progress) {
  Pose(progress);
  // Fires on the upward crossing alone: progress of 0.3, 0.6 and 0.8 gives one stroke, at 0.6. The
  // next needs a Pull below 0.5 or a change of control first.
  const bool wasSwiped = std::exchange(_swiped, progress >= kActivationThreshold);
  if (_swiped && !wasSwiped) _onStroke();
}

void SwipeChargingMachineActionDetector::Pose(float progress) {
  _progress = progress;
  // A clip of 2 seconds at progress 0.5 is set to 0.5 seconds, and a full pull stops at its
  // middle.
  _lever->SetClipTime(static_cast<float>(RoundToEven(_lever->Duration() * kMaxAnimProgress * progress, 2)));
}

}  // namespace Korvane::Gushmore
