#pragma once

#include "extraction/machine_views/click_detector.h"
#include "extraction/machine_views/hint_hands.h"
#include "extraction/machine_views/machine_view.h"
#include "extraction/machine_views/swipe_detector_click_swipe.h"

namespace Korvane::Gushmore {

/// A double pump, worked by its button, its lever or both at once.
class ClickSwipeMachine final : public MachineView {
 public:
  ClickSwipeMachine() : MachineView(MachineSwipeType::SWIPE) {}

  void Declare(Fields& fields) override;

  /// The button is held.
  bool IsClick() const { return _isClick; }
  /// The lever is held.
  bool Controlling() const { return IsControlled(); }

  /// Explains the pump, once in a saved game.
  void StartFingerTutor();
  void ActivatePushHand(const Ref<Object>& fingerOnPivot) { _hands.PlaceCopy(fingerOnPivot, _fingerPos1); }
  void PlayFingerAnim(const Ref<Object>& fingerOn, const Ref<Object>& fingerOff, const Ref<Object>& fingerOnPivot,
                      float duration) override;
  void StopFingerAnim() override;

 private:
  void Awake() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;

  void OnButtonHeld(bool held);
  void OnControlChanged(bool controlling);
  void SetTouchable(bool touchable);

  Ref<ClickDetector> _click;
  Ref<SwipeDetectorClickSwipe> _detector;
  Ref<Object> _fingerOnPivot;
  Ref<Object> _fingerPos;
  Ref<Object> _fingerPos1;
  float _startAngle = 51;
  float _endAngle = 92;

  HintHands _hands;
  bool _isClick = false;
};

}  // namespace Korvane::Gushmore
