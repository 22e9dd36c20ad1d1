/*
 * Paints rectangular pieces of a picture as up to three kinds of layer: full colour, grey over it,
 * and an additive gleam on top. Uncut pieces go to the draw list as plain rectangles. Pieces with
 * edges are first clipped to a convex polygon, and the gleam always takes that path. Cuts must be
 * added before painting, since they affect only later calls.
 */
#include "engine/render/sprite_painter.h"

namespace Korvane::Gushmore {
namespace {

constexpr float kShineSlant = 0.4F;
/// Half of the gleam, as a share of the picture's width.
constexpr float kShineReach = 0.2F;
constexpr float kShineStrength = 0.7F;

}  // namespace

template <class ColorAt>
void SpritePainter::PaintCut(const DrawStyle& style, const Rect& piece, const Rect& uv, std::vector<Edge> extraEdges,
                             const ColorAt& colorAt) const {
  extraEdges.insert(extraEdges.end(), _edges.begin(), _edges.end());
  // The corners are fractions of the piece, which serve for the texture as well.
  std::vector<Vec2> corners{{0, 1}, {1, 1}, {1, 0}, {0, 0}};
  // Each pass trims the polygon left by the one before, so the result lies inside every edge and
  // stays convex.
  for (const Edge& edge : extraEdges) {
    std::vector<Vec2> kept;
    for (std::size_t index = 0; index < corners.size(); ++index) {
      const Vec2 from = corners[index];
      const Vec2 to = corners[(index + 1) % corners.size()];
      const float fromDepth = edge.Depth(piece.At(from));
      const float toDepth = edge.Depth(piece.At(to));
      if (fromDepth >= 0) kept.push_back(from);
      // Adds the crossing point where a side changes from one half to the other: depths 3 and -1
      // put it 3 / 4 of the way along. A corner exactly on the edge gives a product of 0 and is
      // not added twice.
      if (fromDepth * toDepth < 0) kept.push_back(Lerp(from, to, fromDepth / (fromDepth - toDepth)));
    }
    corners = std::move(kept);
  }
  std::vector<DrawList::Vertex> vertices;
  for (const Vec2 corner : corners) {
    const Vec2 position = piece.At(corner);
    const Vec2 texel = uv.At(corner);
    vertices.push_back({_look.transform.Apply(position), DrawList::Pack(colorAt(position)), {texel.x, 1 - texel.y}});
  }
  _list.AddPolygon(style, vertices);
}

void SpritePainter::Paint(const Rect& piece, const Rect& uv) const {
  if (piece.IsEmpty()) return;
  // Grey is laid over the full colour, so an opaque picture at 0.3 shows 70% colour and 30% grey.
  // At 1 the colour layer would be hidden and is skipped.
  if (_look.greyscale < 1) PaintLayer(false, 1, piece, uv);
  if (_look.greyscale > 0) PaintLayer(true, _look.greyscale, piece, uv);
  if (_look.shine > 0 && _look.shine < 1) PaintShine(piece, uv);
}

void SpritePainter::PaintLayer(bool grey, float opacity, const Rect& piece, const Rect& uv) const {
  DrawStyle style = _look.style;
  style.grey = grey;
  Color color = _look.color.WithAlpha(_look.color.a * opacity);
  // The tint loses its colour too, weighted by how bright each channel looks. The sum is complete
  // before any channel is overwritten.
  if (grey) color.r = color.g = color.b = 0.3F * color.r + 0.59F * color.g + 0.11F * color.b;
  if (_edges.empty()) {
    _list.AddRect(style, _look.transform, piece, color, uv);
  } else {
    PaintCut(style, piece, uv, {}, [color](Vec2) { return color; });
  }
}

void SpritePainter::PaintShine(const Rect& piece, const Rect& uv) const {
  DrawStyle style = _look.style;
  style.blend = Blend::Additive;
  const Vec2 size = _look.rect.Size();
  const float reach = size.x * kShineReach;
  // Far enough to clear the slanted corners: a picture of 100 by 50 has a reach of 20 and a travel
  // of (100 + 20) / 2 + 20 = 80.
  const float travel = (size.x + size.y * kShineSlant) / 2 + reach;
  const Vec2 middle = _look.rect.Centre() + Vec2{Lerp(travel, -travel, _look.shine), 0};
  // The gleam is two strips that meet at the crest. Vertex colours blend linearly, so each strip
  // needs its own polygon to fade from full strength at the crest to nothing at the foot.
  for (const float side : {-1.0F, 1.0F}) {
    const Edge crest{middle, Vec2{1, -kShineSlant} * side};
    const Edge foot{middle + Vec2{reach * side, 0}, -crest.inwards};
    PaintCut(style, piece, uv, {crest, foot}, [&](Vec2 position) {
      return Color().WithAlpha(_look.color.a * kShineStrength * foot.Depth(position) / reach);
    });
  }
}

}  // namespace Korvane::Gushmore
