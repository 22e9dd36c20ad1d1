/*
 * Makes each listed part transparent and fades it to full over a quarter of a second.
 */
#include "progression/task_notices/animation_task_show.h"

#include "engine/animation/tween.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(AnimationTaskShow);

void AnimationTaskShow::Start() {
  for (const Ref<Object>& part : _parts) {
    part->SetAlpha(0);
    Tween::Fade(part, 1, 0.25F);
  }
}

}  // namespace Korvane::Gushmore
