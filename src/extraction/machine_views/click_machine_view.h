/*
 * Declares the tapped pump, which joins pointer input to the strokes and drops of MachineView and
 * owns the state of its tapping hint.
 */
#pragma once

#include <vector>

#include "engine/input/pointer_handlers.h"
#include "extraction/machine_views/hint_hands.h"
#include "extraction/machine_views/machine_view.h"

namespace Korvane::Gushmore {

/// A pump that gives a drop for each tap.
class ClickMachineView final : public MachineView,
                               public IPointerDownHandler,
                               public IPointerUpHandler,
                               public IPointerClickHandler {
 public:
  ClickMachineView() : MachineView(MachineSwipeType::TAP) {}

  void Declare(Fields& fields) override;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent&) override { ShowPressed(false); }
  void OnPointerClick(const PointerEvent& event) override;

  // The pivot is ignored here, and touch stays blocked until StopFingerAnim is called.
  void PlayFingerAnim(const Ref<Object>& fingerOn, const Ref<Object>& fingerOff, const Ref<Object>& fingerOnPivot,
                      float duration) override;
  /// With the pump's own hands, and leaving it free to touch.
  void PlayFingerAnim();
  void StopFingerAnim() override;

 private:
  void ShowPressed(bool pressed);
  void ShowTapping(const Ref<Object>& fingerOn, const Ref<Object>& fingerOff, float duration);

  Ref<Object> _buttonDown;
  Ref<Object> _buttonUp;
  // Further objects that are shown only while the button looks pressed.
  std::vector<Ref<Object>> _additional;
  Ref<Object> _fingerOn;
  Ref<Object> _fingerOff;
  Ref<Object> _fingerPosition;
  // Declared as data; when true, pressing the pump ends the hint.
  bool _helpActive = false;

  HintHands _hands;
  // Repeats without end, so StopFingerAnim has to kill it.
  Tween _tapping;
};

}  // namespace Korvane::Gushmore
