/*
 * Turns a press or drag into a value and shows it through an optional fill and handle. Pointer
 * input, `SetRange` and `SetValue` all pass through `SetValueWithoutNotify`, which applies the
 * limits and moves both; `SetValue` adds the event.
 */
#include "engine/widgets/slider.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(Slider);

void Slider::Declare(Fields& fields) {
  fields("min", _min)("max", _max)("value", _value)("wholeNumbers", _wholeNumbers)("interactable", _interactable);
  fields("fill", _fill)("handle", _handle);
}

void Slider::SetValue(float value) {
  const float before = _value;
  SetValueWithoutNotify(value);
  if (_value != before) OnValueChanged.Invoke(_value);
}

void Slider::SetValueWithoutNotify(float value) {
  _value = std::max(_min, std::min(_wholeNumbers ? std::round(value) : value, _max));
  const float share = NormalizedValue();
  if (_fill) {
    _fill->SetFill(Fill::Horizontal);
    _fill->SetFillAmount(share);
  }
  if (_handle) {
    const Rect anchors = _handle->Anchors();
    _handle->SetAnchors({{share, anchors.min.y}, {share, anchors.max.y}});
  }
}

// Both ends are stored before the value is limited again, so 80 in a range cut to 0 to 50 becomes
// 50 and raises the event.
void Slider::SetRange(float min, float max) {
  _min = min;
  _max = max;
  SetValue(_value);
}

void Slider::OnDrag(const PointerEvent& event) {
  // The handle's anchors are shares of its parent, so the pointer is measured there too.
  const Object& track = _handle ? *_handle->Parent() : Self();
  const Rect rect = track.LocalRect();
  SetValue(Lerp(_min, _max, InverseLerp(rect.min.x, rect.max.x, track.ToLocal(event.position).x)));
}

}  // namespace Korvane::Gushmore
