#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace Korvane::Gushmore {

/// A star or a number of the rating, which is lit or not.
class RateNumber final : public Component {
 public:
  void Declare(Fields& fields) override { fields("sprite", _sprite)("spriteActive", _spriteActive); }

  void SetActiveImage(bool active);

 private:
  Sprite _sprite;
  Sprite _spriteActive;
};

}  // namespace Korvane::Gushmore
