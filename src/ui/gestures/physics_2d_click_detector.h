#pragma once

#include "engine/base/event.h"
#include "engine/input/pointer_handlers.h"
#include "engine/scene/component.h"

namespace Korvane::Gushmore {

/// Reports clicks on its object's collider, with no look or sound of its own.
class Physics2DClickDetector final : public Component, public IPointerClickHandler {
 public:
  Event<> OnClick;

 private:
  void OnPointerClick(const PointerEvent&) override { OnClick.Invoke(); }
};

}  // namespace Korvane::Gushmore
