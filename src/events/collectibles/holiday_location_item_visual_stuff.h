#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"

namespace Korvane::Gushmore {

/// The looks of a collectible: its sprites, its particles and its animated figures.
class HolidayLocationItemVisualStuff : public Component {
 public:
  void Declare(Fields& fields) override;

  void EnableSprites();
  void DisableSprites(bool isFast);
  void EnableParticles() { SetParticlesActive(true); }
  void DisableParticles() { SetParticlesActive(false); }
  void ShowAnimation() { FadeAnimations(1, 0); }
  void UnfadeAnimation() { FadeAnimations(1, 1); }
  void FadeAnimation() { FadeAnimations(0, 1); }
  void EnableAnimation() { SetAnimationSpeed(1); }
  void DisableAnimation() { SetAnimationSpeed(0); }

 protected:
  /// Until the first state is shown, the sprites change at once.
  bool _initialization = true;

 private:
  void FadeSprites(float alpha, float seconds);
  void FadeAnimations(float alpha, float seconds);
  void SetParticlesActive(bool active);
  void SetAnimationSpeed(float speed);

  std::vector<Ref<Animator>> _animations;
  std::vector<Ref<SpriteRenderer>> _sprites;
  std::vector<Ref<Object>> _particles;
};

}  // namespace Korvane::Gushmore
