#pragma once

#include <cmath>

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace Korvane::Gushmore {

GUSHMORE_ENUM(SwipeDirection, Up, Down, Right, Left)

/// Recognises a swipe of the first finger, anywhere on the screen, when it is lifted.
class SwipeDetector final : public Component {
 public:
  Event<SwipeDirection> OnSwipe;

  // How far the last lifted finger had gone, in world units.
  float VerticalMove() const { return std::abs(_way.y); }
  float HorizontalValMove() const { return std::abs(_way.x); }

 private:
  void Update() override;

  Vec2 _way;
};

}  // namespace Korvane::Gushmore
