/*
 * Draws a sprite over its object's rectangle, whole, sliced by its borders, or partly filled, and
 * decides which points count as touched. `Draw` and `IsSolidAt` share `PictureRect`, so touches
 * follow the picture as shown. `PaintSliced` does the work for whole pictures, radial fills and
 * bars with borders; a bar without borders is cut instead.
 */
#include "engine/widgets/image.h"

#include <array>

#include "engine/render/sprite_opacity.h"
#include "engine/render/sprite_painter.h"

namespace Korvane::Gushmore {
namespace {

/// The four lines that cut one axis of a picture into its two borders and its middle.
struct Slices {
  Slices(float from, float to, float firstBorder, float lastBorder, float spriteLength, float borderScale) {
    // Borders that together exceed the length shrink to share it, so the middle never gets a
    // negative length.
    if (firstBorder + lastBorder > 0) borderScale = std::min(borderScale, (to - from) / (firstBorder + lastBorder));
    position = {from, from + firstBorder * borderScale, to - lastBorder * borderScale, to};
    // Texture coordinates use the unscaled borders: however small a corner is drawn, it shows its
    // whole part of the sprite.
    uv = {0, firstBorder / spriteLength, 1 - lastBorder / spriteLength, 1};
  }

  std::array<float, 4> position{};
  std::array<float, 4> uv{};
};

Vec2 FillDirection(Fill fill) { return fill == Fill::Horizontal ? Vec2{1, 0} : Vec2{0, 1}; }

Vec2 BorderSize(const Sprite& sprite) {
  const auto& [left, top, right, bottom] = sprite.GetBorders();
  return {left + right, top + bottom};
}

/// Borders too large for `whole` shrink alike on both axes, so that round corners stay round.
void PaintSliced(const SpritePainter& painter, const Sprite& sprite, const Rect& whole, const Rect& part) {
  const Vec2 borders = BorderSize(sprite);
  if (borders == Vec2{}) return painter.Paint(part);
  float scale = 1;
  if (borders.x > 0) scale = std::min(scale, whole.Size().x / borders.x);
  if (borders.y > 0) scale = std::min(scale, whole.Size().y / borders.y);
  const auto& [left, top, right, bottom] = sprite.GetBorders();
  const Slices x(part.min.x, part.max.x, left, right, sprite.Size().x, scale);
  // The bottom border comes first because y grows upwards.
  const Slices y(part.min.y, part.max.y, bottom, top, sprite.Size().y, scale);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      painter.Paint({{x.position[column], y.position[row]}, {x.position[column + 1], y.position[row + 1]}},
                    {{x.uv[column], y.uv[row]}, {x.uv[column + 1], y.uv[row + 1]}});
    }
  }
}

}  // namespace

GUSHMORE_COMPONENT(Image);

void Image::Declare(Fields& fields) {
  SpriteGraphic::Declare(fields);
  fields("preserveAspect", _preserveAspect)("fill", _fill)("fillAmount", _fillAmount)("fillReversed", _fillReversed);
  fields("blocks", _blocks)("alphaHitThreshold", _alphaHitThreshold);
}

void Image::Awake() {
  // Only an object with neither a size nor stretched anchors takes the sprite's size, so a size
  // set in the data is kept.
  if (Self().SizeDelta() == Vec2{} && Self().Anchors().Size() == Vec2{}) SetNativeSize();
}

void Image::SetNativeSize() { Self().SetSize(GetSprite().Size()); }

Rect Image::PictureRect() const {
  const Rect rect = Self().LocalRect();
  if (!_preserveAspect || !ShownSprite()) return rect;
  const Vec2 native = ShownSprite().Size();
  // The smaller ratio makes the whole picture fit: 50x50 in 200x100 is doubled to 100x100. The
  // pivot keeps its share of the picture.
  const Vec2 size = native * std::min(rect.Size().x / native.x, rect.Size().y / native.y);
  return {-(size * Self().Pivot()), size - size * Self().Pivot()};
}

Rect Image::FilledPart(const Rect& rect) const {
  // A horizontal fill of 0.25 over a width of 200 leaves 150 empty, taken from the right, or from
  // the left when reversed.
  const Vec2 empty = FillDirection(_fill) * rect.Size() * (1 - _fillAmount);
  return _fillReversed ? Rect{rect.min + empty, rect.max} : Rect{rect.min, rect.max - empty};
}

bool Image::IsSolidAt(Vec2 worldPoint) const {
  if (_alphaHitThreshold <= 0 || !ShownSprite()) return true;
  const Rect rect = PictureRect();
  const Vec2 point = Self().ToLocal(worldPoint);
  const Vec2 share{InverseLerp(rect.min.x, rect.max.x, point.x), InverseLerp(rect.min.y, rect.max.y, point.y)};
  // Points in the margins left by `_preserveAspect` are not solid, and the opacity is looked up
  // only inside the picture.
  return rect.Contains(point) && SpriteOpacity::At(ShownSprite(), share) >= _alphaHitThreshold;
}

void Image::Draw(DrawList& list, const DrawContext& context) {
  const Sprite& sprite = ShownSprite();
  const Rect rect = PictureRect();
  if (rect.IsEmpty()) return;
  SpritePainter painter = Painter(list, context, rect);
  const Vec2 along = FillDirection(_fill);
  if (_fill == Fill::None || _fillAmount >= 1) {
    PaintSliced(painter, sprite, rect, rect);
  } else if (_fill == Fill::Radial) {
    // Half a turn at a time, since only convex shapes can be cut.
    const Vec2 mirror{_fillReversed ? -1.0F : 1.0F, 1};
    const float filled = 360 * _fillAmount;
    // A fill of 0.75 is 270 degrees: the first half is painted with one cut, the second gets
    // another at 270. At 0.25 the first half has both cuts and the second is skipped.
    for (const float start : {0.0F, 180.0F}) {
      if (start >= filled) break;
      // Each half cuts its own copy, or the first half's cuts would also apply to the second.
      SpritePainter wedge = painter;
      wedge.Cut(rect.Centre(), Vec2::FromDegrees(-start) * mirror);
      if (filled < start + 180) wedge.Cut(rect.Centre(), -Vec2::FromDegrees(-filled) * mirror);
      PaintSliced(wedge, sprite, rect, rect);
    }
  } else if (const Rect part = FilledPart(rect); BorderSize(sprite) != Vec2{}) {
    // A bar shorter than its two ends shrinks to a dot, which stays within a round track.
    const Vec2 borders = BorderSize(sprite);
    // With ends of 40 in all and a filled length of 10, `squeeze` is 0.75. Borders of 40 across
    // the bar then take 30 off its thickness, so a bar 40 thick becomes a dot of 10 by 10.
    const float squeeze = 1 - InverseLerp(0, (borders * along).Length(), (part.Size() * along).Length());
    const Vec2 loss = borders * along == Vec2{} ? Vec2{} : borders * Vec2{along.y, along.x} * squeeze;
    PaintSliced(painter, sprite, rect, Rect::Around(part.Centre(), part.Size() - loss));
  } else if (!part.IsEmpty()) {
    // The sprite is painted over the full rectangle and cut at the fill's edge, so a partial fill
    // hides part of the picture without compressing it.
    painter.Cut(_fillReversed ? part.min : part.max, _fillReversed ? along : -along);
    painter.Paint(rect);
  }
}

}  // namespace Korvane::Gushmore
