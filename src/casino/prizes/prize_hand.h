#pragma once

#include "engine/render/sprite_renderer.h"

namespace Korvane::Gushmore {

/// The hand that taps on a prize lying by the pump until the player picks it up.
class PrizeHand final : public Component {
 public:
  void Declare(Fields& fields) override;

  void SetClickHand();
  /// For good.
  void Hide() { Self().Destroy(); }

 private:
  void ChangePose();

  Ref<SpriteRenderer> _handImage;
  Sprite _pressedSprite;
  Sprite _unPressedSprite;

  Job _clicking;
  bool _pressed = false;
};

}  // namespace Korvane::Gushmore
