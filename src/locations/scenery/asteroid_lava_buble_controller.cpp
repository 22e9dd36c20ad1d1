/*
 * Alternates a random pause with a bubble, each bubble scheduling the next. The picture and its
 * animator stay disabled until the first one.
 */
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "engine/render/sprite_renderer.h"

namespace Korvane::Gushmore {

/// Now and then swells a bubble and plays the first clip of its object's animator.
class AsteroidLavaBubleController final : public Component {
 private:
  static constexpr int kMinPause = 5;
  static constexpr int kMaxPause = 19;

  void Start() override {
    // Must be read before the first bubble, which sets the scale to 0 and then grows it back to
    // this value.
    _fullScale = Self().Scale().x;
    Show(false);
    ScheduleBubble();
  }

  void Show(bool shown) {
    Get<SpriteRenderer>()->SetEnabled(shown);
    Get<Animator>()->SetEnabled(shown);
  }

  void ScheduleBubble() {
    Invoke(static_cast<float>(Random::Range(kMinPause, kMaxPause + 1)), &AsteroidLavaBubleController::Bubble);
  }

  void Bubble() {
    Show(true);
    Self().SetScale(0);
    // Growing takes one second and the shortest pause is five, so two growths don't overlap.
    Tween::Scale(this, _fullScale, 1);
    const Ref<Animator> animator = Get<Animator>();
    animator->Play(animator->Clips().at(0).name);
    ScheduleBubble();
  }

  float _fullScale = 1;
};

GUSHMORE_COMPONENT(AsteroidLavaBubleController);

}  // namespace Korvane::Gushmore
