/*
 * Swaps the image's sprite whenever the toggle is set.
 */
#include "ui/buttons/sprite_swap_toggle_button.h"

#include "engine/widgets/image.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(SpriteSwapToggleButton);

void SpriteSwapToggleButton::Declare(Fields& fields) {
  fields("checkedSprite", _checkedSprite)("uncheckedSprite", _uncheckedSprite);
}

// Called by SetIsChecked before its event, so listeners find the new sprite in place.
void SpriteSwapToggleButton::UpdateState() { Get<Image>()->SetSprite(IsChecked() ? _checkedSprite : _uncheckedSprite); }

}  // namespace Korvane::Gushmore
