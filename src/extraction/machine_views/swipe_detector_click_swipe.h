#pragma once

#include "extraction/machine_views/lever_detector.h"

namespace Korvane::Gushmore {

/// The touch area of a double pump's long lever, where a brisk pull earns drops besides the stroke's own.
class SwipeDetectorClickSwipe final : public LeverDetector {
 public:
  SwipeDetectorClickSwipe() : LeverDetector(2) {}

  void OnDrag(const PointerEvent& event) override;
};

}  // namespace Korvane::Gushmore
