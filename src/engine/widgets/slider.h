#pragma once

#include "engine/base/event.h"
#include "engine/input/pointer_handlers.h"
#include "engine/widgets/image.h"

namespace Korvane::Gushmore {

/// A value chosen by pressing or dragging along the object's width.
class Slider final : public Component, public IPointerDownHandler, public IDragHandler {
 public:
  Event<float> OnValueChanged;

  void Declare(Fields& fields) override;
  bool IsCloned() const override { return true; }

  float Value() const { return _value; }
  /// Keeps it within the range, and raises `OnValueChanged` if that is a change.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  /// 0 at the minimum, 1 at the maximum.
  float NormalizedValue() const { return InverseLerp(_min, _max, _value); }

  float Min() const { return _min; }
  float Max() const { return _max; }
  void SetRange(float min, float max);

  bool IsInteractable() const override { return _interactable; }
  void SetInteractable(bool interactable) { _interactable = interactable; }

 private:
  void Awake() override { SetValueWithoutNotify(_value); }
  void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
  void OnDrag(const PointerEvent& event) override;

  float _min = 0;
  float _max = 1;
  float _value = 0;
  bool _wholeNumbers = false;
  bool _interactable = true;
  Ref<Image> _fill;
  Ref<Object> _handle;
};

}  // namespace Korvane::Gushmore
