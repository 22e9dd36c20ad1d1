#pragma once

#include "engine/base/event.h"
#include "engine/input/pointer_handlers.h"
#include "engine/scene/component.h"

namespace Korvane::Gushmore {

/// Reports each click on a part of a pump.
class ClickActionDetector final : public Component, public IPointerClickHandler {
 public:
  void OnPointerClick(const PointerEvent& event) override;

  Event<> Click;
};

}  // namespace Korvane::Gushmore
