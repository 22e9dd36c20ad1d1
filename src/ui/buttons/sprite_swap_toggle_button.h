#pragma once

#include "engine/render/sprite.h"
#include "ui/buttons/toggle_button.h"

namespace Korvane::Gushmore {

/// A toggle with a picture for each state.
class SpriteSwapToggleButton final : public ToggleButton {
 public:
  void Declare(Fields& fields) override;

 private:
  void UpdateState() override;

  Sprite _checkedSprite;
  Sprite _uncheckedSprite;
};

}  // namespace Korvane::Gushmore
