/*
 * Compares the border object with the screen's top right corner once, at the start: a background
 * is widened at once, other scenery is tweened and moved to a fixed height.
 */
#include "ui/helpers/test_resize.h"

#include <cmath>

#include "engine/animation/tween.h"
#include "engine/scene/screen.h"

namespace Korvane::Gushmore {

namespace {

constexpr float kTopTolerance = 0.25F;
constexpr float kRightTolerance = 0.02F;
constexpr float kResizeSeconds = 0.1F;
constexpr float kResizedHeight = 0.4F;

}  // namespace

GUSHMORE_COMPONENT(TestResize);

void TestResize::Declare(Fields& fields) {
  fields("sideBorder", _sideBorder)("amountScale", _amountScale)("isBackGround", _isBackGround);
}

void TestResize::Start() {
  // Positive components lie outside the screen: a border at y 6.5 over a top edge of 6.4 gives
  // 0.1, within the tolerance.
  const Vec2 beyondCorner = _sideBorder->Position() - Screen::WorldRect().max;
  if (_isBackGround) {
    if (beyondCorner.x > kRightTolerance) Self().SetScale({_amountScale, Self().Scale().y});
  } else if (std::abs(beyondCorner.y) <= kTopTolerance) {
    Tween::Scale(this, _amountScale, kResizeSeconds).Ease(Ease::Linear);
    Self().SetPosition({Self().Position().x, kResizedHeight});
  }
}

}  // namespace Korvane::Gushmore
