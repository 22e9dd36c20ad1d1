/*
 * Flies a gem along a curve to the object named `diamond_icon`, shrinking it on the way, and
 * destroys it on arrival.
 */
#include "extraction/drops/flying_diamond_anim.h"

#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "engine/scene/scenes.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(FlyingDiamondAnim);

void FlyingDiamondAnim::SetAnimation() {
  constexpr float kSeconds = 0.6F;
  // A random x near the centre varies the curve from gem to gem.
  const Vec2 middle{Random::Range(-0.25F, 0.25F), Self().Position().y};
  Tween::Scale(this, 0.2F, kSeconds);
  Tween::Path(this, {middle, Scenes::FindNamed("diamond_icon")->Position()}, kSeconds, PathType::CatmullRom)
      .OnComplete(GetObject(), &Object::Destroy);
}

}  // namespace Korvane::Gushmore
