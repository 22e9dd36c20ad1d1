/*
 * Moves the button down and back on a click while holding its basement at a fixed height. The
 * heights are noted on enabling, and the dip is measured against them.
 */
#include "ui/buttons/sprite_swap_2d_button.h"

#include <utility>

#include "engine/render/sprite_graphic.h"

namespace Korvane::Gushmore {
namespace {

constexpr float kStrokeSeconds = 0.15F;

}  // namespace

GUSHMORE_COMPONENT(SpriteSwap2DButton);

void SpriteSwap2DButton::Declare(Fields& fields) {
  fields("pressedSprite", _pressedSprite)("sprites", _sprites)("basement", _basement)("dip", _dipDepth);
}

void SpriteSwap2DButton::ChangeSprite(int spriteId) {
  // Leaves _normalSprite as it was, so the next ShowState replaces this picture.
  if (spriteId >= 0 && spriteId < std::ssize(_sprites)) Get<SpriteGraphic>()->SetSprite(_sprites[spriteId]);
}

void SpriteSwap2DButton::SetPressedSprite(Sprite sprite) {
  _pressedSprite = std::move(sprite);
  ShowState();
}

void SpriteSwap2DButton::SetNormalSprite(Sprite sprite) {
  _normalSprite = std::move(sprite);
  ShowState();
}

void SpriteSwap2DButton::Awake() { _normalSprite = Get<SpriteGraphic>()->GetSprite(); }

void SpriteSwap2DButton::OnEnable() {
  // Read at each enabling, so a button moved while disabled rests at its new height.
  _startY = Self().Position().y;
  if (_basement) _basementY = _basement->Position().y;
}

void SpriteSwap2DButton::OnPointerClick(const PointerEvent&) {
  const float y = Self().Position().y;
  // Ignores clicks at full depth, OnClick included. Resting at 1 with a dip of 0.2, a click at 0.8
  // is dropped, but one at 0.9 starts a new dip down to 0.7.
  if (y <= _startY - _dipDepth) return;
  _dip.Kill();
  // Only the height is pinned; x is read afresh, so the basement can still move sideways.
  const Action holdBasement(this, [this] {
    if (_basement) _basement->SetPosition({_basement->Position().x, _basementY});
  });
  _dip = Tween::Sequence(this)
             .Append(Tween::MoveY(this, y - _dipDepth, kStrokeSeconds).Ease(Ease::Linear))
             .Append(Tween::MoveY(this, _startY, kStrokeSeconds))
             .OnUpdate(holdBasement)
             .OnComplete(holdBasement);
  // This override replaces the base handler, so it must raise OnClick itself. It does so at once,
  // without waiting for the dip to end.
  OnClick.Invoke();
}

void SpriteSwap2DButton::ShowState() { Get<SpriteGraphic>()->SetSprite(IsPressed() ? _pressedSprite : _normalSprite); }

}  // namespace Korvane::Gushmore
