#pragma once

#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text.h"

namespace Korvane::Gushmore {

/// What a paid drop looks like at the spout: oil plops into the barrel, and the amount floats up.
class StrokeEffect final : public Component {
 public:
  static constexpr float kSeconds = 0.8F;

  void Declare(Fields& fields) override { fields("animator", _animator)("oil", _oil)("amount", _amount); }

  void Show(double amount, const Sprite& oil);

 private:
  Ref<Animator> _animator;
  Ref<SpriteRenderer> _oil;
  Ref<Text> _amount;
};

}  // namespace Korvane::Gushmore
