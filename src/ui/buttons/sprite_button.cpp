/*
 * Eases the scale on each press and release.
 */
#include "ui/buttons/sprite_button.h"

namespace Korvane::Gushmore {
namespace {

constexpr float kPressedScale = 0.9F;
constexpr float kSeconds = 0.1F;

}  // namespace

GUSHMORE_COMPONENT(SpriteButton);

void SpriteButton::OnPressedChanged() {
  // Ends the previous easing, so that a quick release does not leave two tweens fighting over the
  // scale.
  _scaling.Kill();
  _scaling = Tween::Scale(this, _defaultScale * (IsPressed() ? kPressedScale : 1), kSeconds);
}

}  // namespace Korvane::Gushmore
