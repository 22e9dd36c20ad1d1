#pragma once

#include "engine/render/sprite_graphic.h"

namespace Korvane::Gushmore {

/// A picture in the world, at 0.01 units to the pixel, around the sprite's pivot. It takes no touches.
class SpriteRenderer final : public SpriteGraphic {
 public:
  void Declare(Fields& fields) override;

  /// Mirrors the picture and leaves the children as they are.
  bool FlipX() const { return _flipX; }
  void SetFlipX(bool flip) { _flipX = flip; }

  /// In the object's own units.
  Rect LocalBounds() const;
  /// In world units.
  Rect Bounds() const { return Self().WorldTransform().Bounds(LocalBounds()); }

  void Draw(DrawList& list, const DrawContext& context) override;

 private:
  bool _flipX = false;
};

}  // namespace Korvane::Gushmore
