#pragma once

#include <vector>

#include "engine/animation/tween.h"
#include "engine/render/sprite.h"
#include "ui/buttons/world_button.h"

namespace Korvane::Gushmore {

/// A push button in the scene that dips on a click, over a base that stays put.
class SpriteSwap2DButton final : public WorldButton {
 public:
  void Declare(Fields& fields) override;

  /// Shows one of `sprites`; an index that it lacks is ignored.
  void ChangeSprite(int spriteId);
  const Sprite& PressedSprite() const { return _pressedSprite; }
  void SetPressedSprite(Sprite sprite);
  const Sprite& NormalSprite() const { return _normalSprite; }
  void SetNormalSprite(Sprite sprite);

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override { _dip.Complete(); }
  void OnPointerClick(const PointerEvent& event) override;
  void ShowState();

  Sprite _pressedSprite;
  Sprite _normalSprite;
  std::vector<Sprite> _sprites;
  Ref<Object> _basement;

  float _dipDepth = 0.2F;
  float _startY = 0;
  float _basementY = 0;
  Tween _dip;
};

}  // namespace Korvane::Gushmore
