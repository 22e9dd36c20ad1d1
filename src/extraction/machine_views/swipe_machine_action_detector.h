#pragma once

#include "extraction/machine_views/lever_detector.h"

namespace Korvane::Gushmore {

/// The touch area of a plain lever, which also tells the tutorial that the player has found it.
class SwipeMachineActionDetector final : public LeverDetector {
 public:
  SwipeMachineActionDetector() : LeverDetector(0.6F) {}

  void OnPointerDown(const PointerEvent& event) override;

  Event<> TouchedEvent;
};

}  // namespace Korvane::Gushmore
