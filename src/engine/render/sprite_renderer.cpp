/*
 * Places one sprite around its pivot at world scale and paints it as a single piece.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/sprite_painter.h"
#include "engine/scene/screen.h"

namespace Korvane::Gushmore {
namespace {

// The pivot lands on the object's origin: a scaled size of 2 by 1 with pivot {0.5, 0} spans {-1,
// 0} to {1, 1}.
Rect AroundPivot(const Sprite& sprite) {
  const Vec2 size = sprite.Size() * Screen::kCanvasScale;
  return {-(size * sprite.Pivot()), size - size * sprite.Pivot()};
}

}  // namespace

GUSHMORE_COMPONENT(SpriteRenderer);

void SpriteRenderer::Declare(Fields& fields) {
  SpriteGraphic::Declare(fields);
  fields("flipX", _flipX);
}

Rect SpriteRenderer::LocalBounds() const {
  const Rect rect = AroundPivot(ShownSprite());
  // Negating swaps the ends, so they trade places to keep min below max: -0.5 to 1.5 becomes -1.5
  // to 0.5.
  return _flipX ? Rect{{-rect.max.x, rect.min.y}, {-rect.min.x, rect.max.y}} : rect;
}

void SpriteRenderer::Draw(DrawList& list, const DrawContext& context) {
  const Rect rect = AroundPivot(ShownSprite());
  // Takes the unflipped rectangle, because the painter's transform does the mirroring;
  // `LocalBounds` would flip it twice.
  Painter(list, context, rect, _flipX).Paint(rect);
}

}  // namespace Korvane::Gushmore
