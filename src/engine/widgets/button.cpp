/*
 * Turns pointer events into clicks and shows the pressed and disabled states. Taps and direct
 * calls both go through `Click`, which holds the checks. `_restingScale` is set only while a press
 * has the button sunk, and `Rise` clears it on release or when the button is disabled.
 */
#include "engine/widgets/button.h"

#include "engine/base/statics.h"

namespace Korvane::Gushmore {
namespace {

constexpr float kPressedScale = 0.93F;

struct ButtonEvents {
  Event<> onAnyClick;
};

}  // namespace

GUSHMORE_COMPONENT(Button);

Event<>& Button::OnAnyClick() { return Statics::Get<ButtonEvents>().onAnyClick; }

void Button::Declare(Fields& fields) {
  fields("interactable", _interactable)("pressEffect", _pressEffect)("silent", _silent);
  fields("greyWhenDisabled", _greyWhenDisabled)("disabledSprite", _disabledSprite)("target", _target);
}

void Button::Click() {
  if (!_interactable || !IsRunning()) return;
  if (!_silent) OnAnyClick().Invoke();
  OnClick.Invoke();
}

void Button::SetInteractable(bool interactable) {
  _interactable = interactable;
  ShowState();
}

void Button::SetGreyWhenDisabled(bool grey) {
  _greyWhenDisabled = grey;
  ShowState();
}

Ref<SpriteGraphic> Button::Target() const { return _target ? _target : Get<SpriteGraphic>(); }

void Button::OnPointerDown(const PointerEvent&) {
  // A second press before the release must not save the sunken scale as the resting one.
  if (!_pressEffect || _restingScale) return;
  _restingScale = Self().Scale();
  Self().SetScale(*_restingScale * kPressedScale);
}

// A scale that the game has set during the press is the game's to keep.
void Button::Rise() {
  const std::optional<Vec2> resting = std::exchange(_restingScale, std::nullopt);
  // Exact comparison works because the same product was set: 1 sinks to 0.93, but a 1.2 set
  // meanwhile stays.
  if (resting && Self().Scale() == *resting * kPressedScale) Self().SetScale(*resting);
}

void Button::ShowState() {
  const bool grey = !_interactable && _greyWhenDisabled;
  if (const auto face = Target()) face->SetStandIn(grey ? _disabledSprite : Sprite(), grey && !_disabledSprite);
}

}  // namespace Korvane::Gushmore
