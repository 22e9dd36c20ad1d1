/*
 * Turns clicks on keypad buttons into events, and slides the keypad between the place it had at
 * Awake and a hidden one. Show and Hide meet in Slide, which raises the visibility event without
 * waiting for the move to end.
 */
#include "ui/choosers/keyboard.h"

#include <cmath>

#include "engine/animation/tween.h"
#include "engine/scene/screen.h"
#include "engine/widgets/button.h"

namespace Korvane::Gushmore {

namespace {

constexpr float kWorldUnitsPerSecond = 40;

}  // namespace

GUSHMORE_COMPONENT(Keyboard);

void Keyboard::Declare(Fields& fields) {
  fields("numberButtons", _numberButtons)("delButton", _delButton)("hideButton", _hideButton);
  fields("hiddenPosition", _hiddenPosition);
}

void Keyboard::Start() {
  for (int digit = 0; const Ref<Button>& button : _numberButtons) {
    button->OnClick.Add(this, [this, digit] { InputNumber(digit); });
    ++digit;
  }
  _delButton->OnClick.Add(this, &Keyboard::DeleteNumber);
  _hideButton->OnClick.Add(this, &Keyboard::Hide);
}

void Keyboard::Slide(bool visible, bool atOnce) {
  if (std::exchange(_visible, visible) == visible) return;
  const Vec2 target = visible ? _visiblePosition : _hiddenPosition;
  // Only the distance still to go is timed, so a slide turned back midway keeps its speed: 20
  // units take half a second.
  const float distance = std::abs(target.x - Self().AnchoredPosition().x) * Screen::kCanvasScale;
  Tween::KillAll(GetObject());
  Tween::AnchoredMove(this, target, atOnce ? 0 : distance / kWorldUnitsPerSecond).Ease(Ease::Linear);
  OnVisibilityChanged.Invoke(visible);
}

}  // namespace Korvane::Gushmore
