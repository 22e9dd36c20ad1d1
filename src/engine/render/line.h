#pragma once

#include "engine/render/graphic.h"

namespace Korvane::Gushmore {

/// A line through points in the object's own units, with round joints.
class Line final : public Graphic {
 public:
  void Declare(Fields& fields) override;
  void Draw(DrawList& list, const DrawContext& context) override;

  const std::vector<Vec2>& Points() const { return _points; }
  void SetPoints(std::vector<Vec2> points) { _points = std::move(points); }
  void SetPoint(std::size_t index, Vec2 point) { _points.at(index) = point; }

 private:
  std::vector<Vec2> _points;
  float _width = 0.05F;
};

}  // namespace Korvane::Gushmore
