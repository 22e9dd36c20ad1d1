#pragma once

#include "engine/base/event.h"
#include "engine/input/pointer_handlers.h"
#include "engine/scene/component.h"

namespace Korvane::Gushmore {

/// The base of the buttons that stand in the scene. Their object needs a collider or a size.
class WorldButton : public Component,
                    public IPointerDownHandler,
                    public IPointerUpHandler,
                    public IPointerClickHandler {
 public:
  Event<> OnClick;

 protected:
  bool IsPressed() const { return _pressed; }

 private:
  virtual void OnPressedChanged() {}

  void OnPointerDown(const PointerEvent&) final { SetPressed(true); }
  void OnPointerUp(const PointerEvent&) final { SetPressed(false); }
  void OnPointerClick(const PointerEvent&) override { OnClick.Invoke(); }

  void SetPressed(bool pressed) {
    _pressed = pressed;
    OnPressedChanged();
  }

  bool _pressed = false;
};

}  // namespace Korvane::Gushmore
