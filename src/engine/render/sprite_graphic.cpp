/*
 * Holds the picture state that its subclasses share and turns it into a configured painter, which
 * they then use to paint their pieces.
 */
#include "engine/render/sprite_graphic.h"

#include "engine/render/sprite_painter.h"

namespace Korvane::Gushmore {

void SpriteGraphic::Declare(Fields& fields) {
  Graphic::Declare(fields);
  fields("sprite", _sprite)("greyscale", _greyscale)("additive", _additive)("clipTop", _clipTop)("shine", _shine);
}

// An empty sprite brings back the game's own picture, yet `grey` still applies to it.
void SpriteGraphic::SetStandIn(Sprite sprite, bool grey) {
  _standIn = std::move(sprite);
  _standInGrey = grey;
}

SpritePainter SpriteGraphic::Painter(DrawList& list, const DrawContext& context, const Rect& rect,
                                     bool mirrored) const {
  const DrawStyle style{ShownSprite() ? &ShownSprite().GetTexture() : nullptr, context.clip,
                        _additive ? Blend::Additive : Blend::Normal};
  Transform transform = Self().WorldTransform();
  // Only the x axis turns round, so rectangles and cuts are still given in unmirrored units.
  if (mirrored) transform.xAxis = -transform.xAxis;
  SpritePainter painter(list, {style, transform, Tint(context), _standInGrey ? 1 : _greyscale, _shine, rect});
  // With `_clipTop` at 0.25 the edge lies at three quarters of the height and keeps what is below.
  if (_clipTop > 0) painter.Cut(rect.At({0, 1 - _clipTop}), {0, -1});
  return painter;
}

}  // namespace Korvane::Gushmore
