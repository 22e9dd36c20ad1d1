#pragma once

#include "engine/animation/tween.h"
#include "ui/buttons/world_button.h"

namespace Korvane::Gushmore {

/// A picture in the scene that eases smaller while it is pressed.
class SpriteButton final : public WorldButton {
 public:
  float DefaultScale() const { return _defaultScale.x; }
  void SetDefaultScale(float scale) { _defaultScale = {scale, scale}; }

 private:
  void Awake() override { _defaultScale = Self().Scale(); }
  void OnPressedChanged() override;

  Vec2 _defaultScale{1, 1};
  Tween _scaling;
};

}  // namespace Korvane::Gushmore
