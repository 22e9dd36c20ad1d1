#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/render/texture.h"

namespace Korvane::Gushmore {

enum class Blend { Normal, Additive };

/// What a run of triangles has in common.
struct DrawStyle {
  /// Null for plain colour. Valid until the next frame of logic.
  const Texture* texture = nullptr;
  /// In world units.
  Rect clip;
  Blend blend = Blend::Normal;
  /// Draws a colourless version of the texture.
  bool grey = false;

  bool operator==(const DrawStyle&) const = default;
};

/// A frame as triangles in world units, bottom first: all that the engine asks of a renderer.
class DrawList {
 public:
  struct Vertex {
    Vec2 position;
    std::array<std::uint8_t, 4> color;
    /// Fractions of the texture, from its top left.
    Vec2 uv;
  };

  struct Batch {
    DrawStyle style;
    int firstVertex = 0;
    int vertexCount = 0;
    /// The indices count from the batch's first vertex.
    int firstIndex = 0;
    int indexCount = 0;
  };

  static constexpr Rect kWholeTexture{{0, 0}, {1, 1}};

  /// Keeps the memory for the next frame.
  void Clear();
  /// A convex polygon; it joins the last batch when the style is the same.
  void AddPolygon(const DrawStyle& style, std::span<const Vertex> corners);
  /// `uv` counts from the texture's bottom left, like `rect`.
  void AddRect(const DrawStyle& style, const Transform& transform, const Rect& rect, Color color,
               const Rect& uv = kWholeTexture);
  static std::array<std::uint8_t, 4> Pack(Color color);

  const std::vector<Vertex>& Vertices() const { return _vertices; }
  const std::vector<int>& Indices() const { return _indices; }
  const std::vector<Batch>& Batches() const { return _batches; }

 private:
  std::vector<Vertex> _vertices;
  std::vector<int> _indices;
  std::vector<Batch> _batches;
};

}  // namespace Korvane::Gushmore
