#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace Korvane::Gushmore {

GUSHMORE_ENUM(SwipeDirection, Up, Down, Right, Left)

/// Recognises a swipe of the first finger, anywhere on the screen, when it is lifted.
class SwipeDetector final : public Component {
 public:
  Event<SwipeDirection> OnSwipe;

 private:
  void Update() override;
};

}  // namespace Korvane::Gushmore
