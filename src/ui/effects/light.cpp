/*
 * Starts an endless fade on both layers of rays.
 */
#include "ui/effects/light.h"

#include "engine/animation/tween.h"

namespace Korvane::Gushmore {
namespace {

constexpr float kDimAlpha = 0.5F;
constexpr float kPulseSeconds = 0.4F;

}  // namespace

GUSHMORE_COMPONENT(Light);

void Light::Start() {
  for (const Ref<Graphic>& rays : {_rays1, _rays2}) {
    // Yoyo plays each fade back again, so a full pulse lasts 0.8 seconds.
    Tween::Fade(rays, kDimAlpha, kPulseSeconds).Loops(Tween::kForever, LoopType::Yoyo);
  }
}

}  // namespace Korvane::Gushmore
