#pragma once

#include "engine/input/pointer_handlers.h"
#include "extraction/machine_views/hint_hands.h"
#include "extraction/machine_views/machine_view.h"

namespace Korvane::Gushmore {

/// A pump that works for as long as a finger rests on it.
class FingerMachineView final : public MachineView, public IPointerDownHandler, public IPointerUpHandler {
 public:
  FingerMachineView() : MachineView(MachineSwipeType::TOUCH) {}

  void Declare(Fields& fields) override;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent&) override { Release(); }

  void PlayFingerAnim(const Ref<Object>& fingerOn, const Ref<Object>& fingerOff, const Ref<Object>& fingerOnPivot,
                      float duration) override;
  /// With the pump's own hand, and leaving it free to touch.
  void PlayFingerAnim();
  void StopFingerAnim() override;

 private:
  void Update() override;
  void OnApplicationPause(bool paused) override;

  Routine Work();
  void Release();

  float _extractionDelay = 0.2F;
  float _extractionSpeed = 0.18F;
  float _animDuration = 0.09F;
  /// Lit while the finger is down.
  Ref<Object> _padOn;
  Ref<Object> _fingerOn;
  Ref<Object> _fingerPosition;
  bool _helpActive = false;

  HintHands _hands;
  Job _work;
  bool _holding = false;
};

}  // namespace Korvane::Gushmore
