/*
 * Draws a polyline as one convex polygon for each pair of neighbouring points; with fewer than two
 * points nothing is added.
 */
#include "engine/render/line.h"

namespace Korvane::Gushmore {
namespace {

constexpr int kCornersPerCap = 5;

}  // namespace

GUSHMORE_COMPONENT(Line);

void Line::Declare(Fields& fields) {
  Graphic::Declare(fields);
  fields("points", _points)("width", _width);
}

// Each piece is a capsule: half a circle around either end.
void Line::Draw(DrawList& list, const DrawContext& context) {
  const auto color = DrawList::Pack(Tint(context));
  for (std::size_t index = 1; index < _points.size(); ++index) {
    const Vec2 along = _points[index] - _points[index - 1];
    const float heading = std::atan2(along.y, along.x) / kRadiansPerDegree;
    std::array<DrawList::Vertex, 2 * kCornersPerCap> corners;
    for (int corner = 0; corner < 2 * kCornersPerCap; ++corner) {
      const int end = corner / kCornersPerCap;
      // Taking `end` off repeats the angle where the two caps meet. With heading 0, corners 0 to 4
      // run from -90 to 90 degrees around the later point, and corners 5 to 9 from 90 to 270
      // around the earlier one.
      const float degrees = heading - 90 + 180 * static_cast<float>(corner - end) / (kCornersPerCap - 1);
      corners[corner] = {Self().ToWorld(_points[index - end] + Vec2::FromDegrees(degrees) * (_width / 2)), color, {}};
    }
    list.AddPolygon({nullptr, context.clip}, corners);
  }
}

}  // namespace Korvane::Gushmore
