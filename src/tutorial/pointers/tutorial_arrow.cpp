/*
 * Places the arrow at its target plus an offset, and again in every LateUpdate. Awake must run
 * before PointAt, since it tells an Image arrow from a sprite one.
 */
#include "tutorial/pointers/tutorial_arrow.h"

#include <stdexcept>

#include "engine/animation/tween.h"
#include "engine/render/sprite_renderer.h"
#include "engine/widgets/image.h"
#include "tutorial/pointers/tutorial_hand.h"

namespace Korvane::Gushmore {

namespace {

constexpr float kBobHeight = 25;
constexpr float kBobSeconds = 0.8F;

}  // namespace

GUSHMORE_COMPONENT(TutorialArrow);

void TutorialArrow::Awake() {
  StepVisual::Awake();
  _uiArrow = static_cast<bool>(Get<Image>());
  if (!_uiArrow && !Get<SpriteRenderer>()) throw std::logic_error(kNothingToDrawError);
}

void TutorialArrow::PointAt(const Ref<Object>& target, const ArrowData& placement) {
  _target = target;
  _offset = placement.offset;
  if (placement.reverse) Reverse();
  Follow();
  FadeIn();
  // Only an Image arrow bobs, between 0 and 25 once the fade is over; for a sprite _bob stays 0.
  if (_uiArrow) Invoke(kFadeSeconds, &TutorialArrow::StartBobbing);
}

void TutorialArrow::StartBobbing() {
  Tween::Value(0, kBobHeight, kBobSeconds, {this, [this](float height) { _bob = height; }})
      .Ease(Ease::InOutSine)
      .Loops(Tween::kForever, LoopType::Yoyo);
}

void TutorialArrow::Follow() {
  if (!_target) return;
  Self().SetPosition(_target->Position());
  // Added to a position just taken from the target, so the offsets do not pile up from frame to
  // frame.
  Self().SetLocalPosition(Self().LocalPosition() + _offset + Vec2{0, _bob});
}

}  // namespace Korvane::Gushmore
