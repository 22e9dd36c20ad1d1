#pragma once

#include "engine/base/event.h"
#include "engine/input/pointer_handlers.h"
#include "engine/scene/component.h"

namespace Korvane::Gushmore {

/// A pump's button: it is held on a double pump, and is a switch on the automatic one.
class ClickDetector final : public Component,
                            public IPointerDownHandler,
                            public IPointerUpHandler,
                            public IPointerClickHandler {
 public:
  void Declare(Fields& fields) override { fields("on", _on)("off", _off); }

  /// Changes the look alone.
  void ShowOn(bool on);

  void OnPointerDown(const PointerEvent&) override { Hold(true); }
  void OnPointerUp(const PointerEvent&) override { Hold(false); }
  void OnPointerClick(const PointerEvent& event) override;

  Event<bool> HeldChanged;
  Event<bool> Switched;

 private:
  void Hold(bool held);

  Ref<Object> _on;
  Ref<Object> _off;
  bool _isActive = false;
};

}  // namespace Korvane::Gushmore
