/*
 * Shrinks the object to `_from` of its authored scale, then tweens it back with a slight
 * overshoot.
 */
#include "ui/kit/pop_in.h"

#include "engine/animation/tween.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(PopIn);

void PopIn::Start() {
  const Vec2 scale = Self().Scale();
  Self().SetScale(scale * _from);
  Tween::Scale(this, scale, _seconds).Ease(Ease::OutBack).RealTime();
}

}  // namespace Korvane::Gushmore
