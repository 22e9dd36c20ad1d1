/*
 * Stores the resting scale and position, and on a click tweens to `_finishResize` and slightly
 * down, then back, with `_speedResize` for each half.
 */
#include "ui/helpers/object_resizer_on_click.h"

#include "engine/animation/tween.h"
#include "engine/render/particles.h"

namespace Korvane::Gushmore {

namespace {

constexpr Vec2 kDip{0, -0.04F};

}  // namespace

GUSHMORE_COMPONENT(ObjectResizerOnClick);

void ObjectResizerOnClick::Declare(Fields& fields) {
  fields("finishResize", _finishResize)("speedResize", _speedResize)("particleEffect", _particleEffect);
}

void ObjectResizerOnClick::Start() {
  _startScale = Self().Scale();
  _startPosition = Self().LocalPosition();
}

void ObjectResizerOnClick::OnPointerClick(const PointerEvent&) {
  // A tap during a run drops the running tweens; the new ones aim at the values stored in `Start`,
  // so repeated taps do not drift.
  Tween::KillAll(GetObject());
  Tween::Scale(this, _finishResize, _speedResize);
  Tween::LocalMove(this, _startPosition + kDip, _speedResize).OnComplete(this, [this] {
    Tween::Scale(this, _startScale, _speedResize);
    Tween::LocalMove(this, _startPosition, _speedResize);
  });
  if (_particleEffect) _particleEffect->Play();
}

}  // namespace Korvane::Gushmore
