/*
 * Measures the first touch from press to release once it ends, and reports at most one direction,
 * that of the larger component.
 */
#include "ui/gestures/swipe_detector.h"

#include <vector>

#include "engine/input/input.h"

namespace Korvane::Gushmore {
namespace {

/// In world units.
constexpr float kGameSizeSwipeThreshold = 1.5F;

}  // namespace

GUSHMORE_COMPONENT(SwipeDetector);

void SwipeDetector::Update() {
  const std::vector<Touch> touches = Input::Touches();
  if (touches.empty() || !touches.front().ended) return;
  _way = touches.front().position - touches.front().pressPosition;
  const float vertical = VerticalMove();
  const float horizontal = HorizontalValMove();
  // The comparisons are strict, so an exact diagonal reports nothing; a way of (2, -3) has 3
  // against 2 and gives Down.
  if (vertical > kGameSizeSwipeThreshold && vertical > horizontal) {
    OnSwipe.Invoke(_way.y > 0 ? SwipeDirection::Up : SwipeDirection::Down);
  } else if (horizontal > kGameSizeSwipeThreshold && horizontal > vertical) {
    OnSwipe.Invoke(_way.x > 0 ? SwipeDirection::Right : SwipeDirection::Left);
  }
}

}  // namespace Korvane::Gushmore
