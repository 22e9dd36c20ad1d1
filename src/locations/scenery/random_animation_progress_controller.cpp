#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/scene/component.h"

namespace Korvane::Gushmore {

/// Starts its object's clip at a random moment, so that copies do not move in step.
class RandomAnimationProgressController final : public Component {
 private:
  void Start() override {
    const Ref<Animator> animator = Get<Animator>();
    animator->SetClipTime(Random::Range(0.0F, animator->Duration()));
  }
};

GUSHMORE_COMPONENT(RandomAnimationProgressController);

}  // namespace Korvane::Gushmore
