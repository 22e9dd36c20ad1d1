/*
 * Gives a drop for a click and shows the button pressed between pointer down and up. The tapping
 * hint drives the same pressed look from an endless tween, together with copies of two hands.
 */
#include "extraction/machine_views/click_machine_view.h"

namespace Korvane::Gushmore {
namespace {

constexpr float kStrokeSeconds = 0.06F;
constexpr float kOwnHintSeconds = 0.5F;
/// The hint's hand presses during the part of its way beyond this.
constexpr float kHintPressedAbove = 0.7F;

}  // namespace

GUSHMORE_COMPONENT(ClickMachineView);

void ClickMachineView::Declare(Fields& fields) {
  MachineView::Declare(fields);
  fields("buttonDown", _buttonDown)("buttonUp", _buttonUp)("additional", _additional);
  fields("fingerOn", _fingerOn)("fingerOff", _fingerOff)("fingerPosition", _fingerPosition)("helpActive", _helpActive);
}

void ClickMachineView::OnPointerDown(const PointerEvent&) {
  if (_helpActive) StopFingerAnim();
  ShowPressed(true);
}

void ClickMachineView::OnPointerClick(const PointerEvent&) {
  // A click during a running stroke is ignored, not queued.
  if (IsStrokePlaying()) return;
  PlayStroke(kStrokeSeconds);
  DropActivation();
}

void ClickMachineView::ShowPressed(bool pressed) {
  _buttonDown->SetActive(pressed);
  _buttonUp->SetActive(!pressed);
  for (const Ref<Object>& object : _additional) object->SetActive(pressed);
}

void ClickMachineView::PlayFingerAnim(const Ref<Object>& fingerOn, const Ref<Object>& fingerOff, const Ref<Object>&,
                                      float duration) {
  ShowTapping(fingerOn, fingerOff ? fingerOff : _fingerOff, duration);
  // Must follow ShowTapping, which begins with StopFingerAnim and so makes the pump touchable
  // again.
  Self().SetTouchable(false);
}

void ClickMachineView::PlayFingerAnim() { ShowTapping(_fingerOn, _fingerOff, kOwnHintSeconds); }

void ClickMachineView::ShowTapping(const Ref<Object>& fingerOn, const Ref<Object>& fingerOff, float duration) {
  StopFingerAnim();
  const Ref<Object> pressing = _hands.PlaceCopy(fingerOn, _fingerPosition);
  const Ref<Object> resting = _hands.PlaceCopy(fingerOff, _fingerPosition);
  const auto show = [this, pressing, resting](float way) {
    // At 0.5 of the way the hand rests, at 0.8 it presses. The tween runs back and forth, so each
    // press spans the turning point.
    const bool pressed = way > kHintPressedAbove;
    pressing->SetActive(pressed);
    resting->SetActive(!pressed);
    ShowPressed(pressed);
  };
  _tapping = Tween::Value(0, 1, duration, {this, show}).Loops(Tween::kForever, LoopType::Yoyo);
}

void ClickMachineView::StopFingerAnim() {
  Self().SetTouchable(true);
  _tapping.Kill();
  _hands.Clear();
  // The tween may be ended in the middle of a press, which would otherwise leave the button down.
  ShowPressed(false);
}

}  // namespace Korvane::Gushmore
