#pragma once

#include "engine/render/sprite_graphic.h"

namespace Korvane::Gushmore {

GUSHMORE_ENUM(Fill, None, Horizontal, Vertical, Radial)

/// A picture, or plain colour, over its object's rectangle; nine-sliced when the sprite has borders.
class Image final : public SpriteGraphic {
 public:
  void Declare(Fields& fields) override;

  /// Bars fill from the left or the bottom, and a radial fill clockwise from the top, unless reversed.
  void SetFill(Fill fill) { _fill = fill; }
  float FillAmount() const { return _fillAmount; }
  void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }

  void SetPreserveAspect(bool preserve) { _preserveAspect = preserve; }
  /// Gives the object the sprite's size.
  void SetNativeSize();

  /// Whether it keeps touches from what lies beneath.
  bool Blocks() const { return _blocks; }
  void SetBlocks(bool blocks) { _blocks = blocks; }
  /// Touches pass through the object wherever the picture is less opaque than this.
  void SetAlphaHitThreshold(float threshold) { _alphaHitThreshold = threshold; }
  bool IsSolidAt(Vec2 worldPoint) const;

  void Draw(DrawList& list, const DrawContext& context) override;

 private:
  void Awake() override;
  Rect PictureRect() const;
  Rect FilledPart(const Rect& rect) const;

  bool _preserveAspect = false;
  Fill _fill = Fill::None;
  float _fillAmount = 1;
  bool _fillReversed = false;
  bool _blocks = true;
  float _alphaHitThreshold = 0;
};

}  // namespace Korvane::Gushmore
