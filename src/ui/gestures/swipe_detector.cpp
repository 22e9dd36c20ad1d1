#include "ui/gestures/swipe_detector.h"

#include <cmath>
#include <vector>

#include "engine/input/input.h"

namespace Korvane::Gushmore {
namespace {

/// In world units.
constexpr float kSwipeThreshold = 1.5F;

}  // namespace

GUSHMORE_COMPONENT(SwipeDetector);

void SwipeDetector::Update() {
  const std::vector<Touch> touches = Input::Touches();
  if (touches.empty() || !touches.front().ended) return;
  const Vec2 way = touches.front().position - touches.front().pressPosition;
  const float vertical = std::abs(way.y);
  const float horizontal = std::abs(way.x);
  if (vertical > kSwipeThreshold && vertical > horizontal) {
    OnSwipe.Invoke(way.y > 0 ? SwipeDirection::Up : SwipeDirection::Down);
  } else if (horizontal > kSwipeThreshold && horizontal > vertical) {
    OnSwipe.Invoke(way.x > 0 ? SwipeDirection::Right : SwipeDirection::Left);
  }
}

}  // namespace Korvane::Gushmore
