/*
 * Declares the two-finger pump, in which _detector1 reports hold and progress, _detector2 is
 * consulted for its finger's travel, and the base class turns the lever's progress into drops.
 */
#pragma once

#include "extraction/machine_views/hint_hands.h"
#include "extraction/machine_views/machine_view.h"
#include "extraction/machine_views/swipe_machine_action_detector.h"

namespace Korvane::Gushmore {

/// A pump whose lever moves only when two fingers pull the same way.
class DoubleMachineView final : public MachineView {
 public:
  DoubleMachineView() : MachineView(MachineSwipeType::TAP) {}

  void Declare(Fields& fields) override;

  void PlayFingerAnim(const Ref<Object>& fingerOn, const Ref<Object>& fingerOff, const Ref<Object>& fingerOnPivot,
                      float duration) override;
  /// With the pump's own hand.
  void PlayFingerAnim();
  void StopFingerAnim() override { _hands.Clear(); }

 private:
  void Awake() override;
  void Update() override;

  void OnProgressChanged(float progress);
  void OnControlChanged(bool controlling);

  Ref<SwipeMachineActionDetector> _detector1;
  Ref<SwipeMachineActionDetector> _detector2;
  Ref<Object> _fingerOn;
  Ref<Object> _finger1Position;
  Ref<Object> _finger2Position;
  // Progress given back per second after release: at 1, a lever that is fully down needs one
  // second to return.
  float _restoreSpeed = 1;
  float _startAngle = -20;
  float _endAngle = 10;
  // When set, a drag with two fingers down clears the hint, even if the lever does not move.
  bool _helpActive = false;

  HintHands _hands;
};

}  // namespace Korvane::Gushmore
