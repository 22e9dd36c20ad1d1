#pragma once

#include "engine/base/event.h"
#include "engine/input/pointer_handlers.h"
#include "engine/scene/component.h"

namespace Korvane::Gushmore {

/// Keeps at most one of the toggles below it switched on; a tap on that one leaves it on.
class ToggleGroup final : public Component {
 public:
  bool IsCloned() const override { return true; }
};

/// A switch that a tap flips, showing one object while on and another while off.
class Toggle final : public Component, public IPointerClickHandler {
 public:
  Event<bool> OnValueChanged;

  void Declare(Fields& fields) override;
  bool IsCloned() const override { return true; }

  bool IsOn() const { return _isOn; }
  /// Raises `OnValueChanged` if that is a change.
  void SetIsOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }

  bool IsInteractable() const override { return _interactable; }
  void SetInteractable(bool interactable) { _interactable = interactable; }

 private:
  void Awake() override { ShowState(); }
  void OnPointerClick(const PointerEvent& event) override;
  void Set(bool on, bool notify);
  void ShowState();

  bool _isOn = false;
  bool _interactable = true;
  Ref<Object> _onObject;
  Ref<Object> _offObject;
};

}  // namespace Korvane::Gushmore
