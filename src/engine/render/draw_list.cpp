/*
 * Gathers polygons into shared vertex and index arrays, joining neighbours of equal style into one
 * batch without changing their order.
 */
#include "engine/render/draw_list.h"

namespace Korvane::Gushmore {

void DrawList::Clear() {
  _vertices.clear();
  _indices.clear();
  _batches.clear();
}

void DrawList::AddPolygon(const DrawStyle& style, std::span<const Vertex> corners) {
  if (corners.size() < 3) return;
  Rect bounds{corners[0].position, corners[0].position};
  for (const Vertex& corner : corners) bounds = bounds.Including(corner.position);
  // Dropped before the batch is chosen, so an invisible polygon does not split a batch.
  if (bounds.Intersection(style.clip).IsEmpty()) return;

  if (_batches.empty() || _batches.back().style != style) {
    _batches.push_back({style, static_cast<int>(_vertices.size()), 0, static_cast<int>(_indices.size()), 0});
  }
  Batch& batch = _batches.back();
  const int count = static_cast<int>(corners.size());
  for (int corner = 2; corner < count; ++corner) {
    // Fans out from the first corner, which suits convex polygons. Indices count from the batch's
    // first vertex: a second quad gives 4, 5, 6 and 4, 6, 7.
    _indices.insert(_indices.end(), {batch.vertexCount, batch.vertexCount + corner - 1, batch.vertexCount + corner});
    batch.indexCount += 3;
  }
  _vertices.insert(_vertices.end(), corners.begin(), corners.end());
  batch.vertexCount += count;
}

void DrawList::AddRect(const DrawStyle& style, const Transform& transform, const Rect& rect, Color color,
                       const Rect& uv) {
  const auto packed = Pack(color);
  const auto corner = [&](Vec2 share) {
    const Vec2 texel = uv.At(share);
    // Flips v, so the upper edge of `uv` becomes the smaller value.
    return Vertex{transform.Apply(rect.At(share)), packed, {texel.x, 1 - texel.y}};
  };
  AddPolygon(style, std::array{corner({0, 1}), corner({1, 1}), corner({1, 0}), corner({0, 0})});
}

std::array<std::uint8_t, 4> DrawList::Pack(Color color) {
  // Clamping keeps the conversion in range, and adding a half rounds: 0.5 becomes 128.
  const auto byte = [](float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5F); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

}  // namespace Korvane::Gushmore
