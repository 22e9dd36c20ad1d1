/*
 * Recolours the graphic on press changes and whenever either colour is set, so a new colour for
 * the current state shows at once.
 */
#include "ui/buttons/tint_2d_button.h"

#include "engine/render/graphic.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(Tint2DButton);

void Tint2DButton::SetPressedColor(Color color) {
  _pressedColor = color;
  ShowState();
}

void Tint2DButton::SetNormalColor(Color color) {
  _normalColor = color;
  ShowState();
}

// The colour the graphic wakes with becomes the normal one.
void Tint2DButton::Awake() { _normalColor = Get<Graphic>()->GetColor(); }

void Tint2DButton::ShowState() { Get<Graphic>()->SetColor(IsPressed() ? _pressedColor : _normalColor); }

}  // namespace Korvane::Gushmore
