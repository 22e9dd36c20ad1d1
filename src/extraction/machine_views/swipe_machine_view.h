#pragma once

#include "extraction/machine_views/hint_hands.h"
#include "extraction/machine_views/machine_view.h"
#include "extraction/machine_views/swipe_machine_action_detector.h"

namespace Korvane::Gushmore {

/// A pump whose lever follows the finger.
class SwipeMachineView final : public MachineView {
 public:
  SwipeMachineView() : MachineView(MachineSwipeType::SWIPE) {}

  void Declare(Fields& fields) override;

  void SubscribeTouchedAction(Action action) { _detector->TouchedEvent.Add(std::move(action)); }
  void UnsubscribeTouchedAction(const Tracked* owner) { _detector->TouchedEvent.RemoveAll(owner); }

  /// Takes `fingerOn` itself, which `StopFingerAnim` destroys.
  void PlayFingerAnim(const Ref<Object>& fingerOn, const Ref<Object>& fingerOff, const Ref<Object>& fingerOnPivot,
                      float duration) override;
  /// Shows how the lever is pulled, with drops that pay nothing, and leaves it free to touch. Takes both hands.
  void PlayFingerSwipeAnim(const Ref<Object>& fingerOn, const Ref<Object>& fingerOff, float duration);
  void StopFingerAnim() override;

 private:
  void Awake() override;
  void Update() override;

  void OnControlChanged(bool controlling);
  void Demonstrate(const Ref<Object>& hand, float duration);

  Ref<SwipeMachineActionDetector> _detector;
  Ref<Object> _fingerPosition;
  float _restoreSpeed = 10;
  float _startAngle = 51;
  float _endAngle = 92;

  HintHands _hands;
  Tween _demonstration;
};

}  // namespace Korvane::Gushmore
