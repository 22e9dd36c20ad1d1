#pragma once

#include <vector>

#include "engine/render/draw_list.h"

namespace Korvane::Gushmore {

/// Draws the pieces of one picture, cut to straight edges and with its effects.
class SpritePainter {
 public:
  struct Look {
    DrawStyle style;
    Transform transform;
    Color color;
    float greyscale = 0;
    float shine = 0;
    /// The whole picture, which the gleam crosses.
    Rect rect;
  };

  SpritePainter(DrawList& list, const Look& look) : _list(list), _look(look) {}

  /// From now on draws only on the side of `point` that `inwards` points to.
  void Cut(Vec2 point, Vec2 inwards) { _edges.push_back({point, inwards}); }
  void Paint(const Rect& piece, const Rect& uv = DrawList::kWholeTexture) const;

 private:
  struct Edge {
    float Depth(Vec2 position) const { return (position.x - point.x) * inwards.x + (position.y - point.y) * inwards.y; }

    Vec2 point;
    Vec2 inwards;
  };

  /// Draws the piece, within `extraEdges` too, in the colour that `colorAt` gives for each corner.
  template <class ColorAt>
  void PaintCut(const DrawStyle& style, const Rect& piece, const Rect& uv, std::vector<Edge> extraEdges,
                const ColorAt& colorAt) const;
  void PaintLayer(bool grey, float opacity, const Rect& piece, const Rect& uv) const;
  void PaintShine(const Rect& piece, const Rect& uv) const;

  DrawList& _list;
  Look _look;
  std::vector<Edge> _edges;
};

}  // namespace Korvane::Gushmore
