/*
 * Provides plane geometry and colour arithmetic as small value types. `Rect` is a pair of `Vec2`
 * corners, and `Transform` maps points, offsets and whole rectangles by two axis vectors and an
 * origin. Rectangles are not put in order and colours are not clamped, so callers must expect
 * inverted or out-of-range results.
 */
#pragma once

#include <algorithm>
#include <cmath>

#include "engine/base/numbers.h"

namespace Korvane::Gushmore {

/// A point, an offset or a size; y is up.
struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  // Multiplies component by component; this is no dot product.
  constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
  constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
  constexpr bool operator==(const Vec2&) const = default;

  float Length() const { return std::hypot(x, y); }

  /// The unit vector at this angle, anticlockwise from the x axis.
  static Vec2 FromDegrees(float degrees) {
    return {std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)};
  }
};

inline float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }

/// An upright rectangle.
struct Rect {
  Vec2 min;
  Vec2 max;

  static constexpr Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2, centre + size / 2}; }

  constexpr Vec2 Size() const { return max - min; }
  constexpr Vec2 Centre() const { return (min + max) / 2; }
  /// The point at these fractions of the width and the height.
  constexpr Vec2 At(Vec2 share) const { return min + Size() * share; }
  constexpr bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  // The edges belong to the rectangle, so one of zero size still contains its single point
  // although `IsEmpty` is true.
  constexpr bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
  constexpr Rect Intersection(const Rect& other) const {
    // Rectangles that do not meet give an inverted result: 0 to 2 and 5 to 8 give min 5 and max 2,
    // which `IsEmpty` reports.
    return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
            {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
  }
  constexpr Rect Including(Vec2 point) const {
    return {{std::min(min.x, point.x), std::min(min.y, point.y)}, {std::max(max.x, point.x), std::max(max.y, point.y)}};
  }
  constexpr bool operator==(const Rect&) const = default;
};

/// Scale, then rotation, then translation.
struct Transform {
  // The axes are where (1, 0) and (0, 1) land before `origin` is added.
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  static Transform From(Vec2 position, float degrees, Vec2 scale) {
    const Vec2 turn = degrees == 0 ? Vec2{1, 0} : Vec2::FromDegrees(degrees);
    // The y axis is the x axis turned a quarter anticlockwise: at 90 degrees and scale 1 they
    // point to about (0, 1) and (-1, 0).
    return {turn * scale.x, Vec2{-turn.y, turn.x} * scale.y, position};
  }

  constexpr Vec2 ApplyToOffset(Vec2 offset) const { return xAxis * offset.x + yAxis * offset.y; }
  constexpr Vec2 Apply(Vec2 point) const { return origin + ApplyToOffset(point); }
  // The signed factor by which areas grow: negative for a mirroring, 0 when the plane collapses
  // onto a line or a point.
  constexpr float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }

  /// The upright box around the transformed rectangle.
  constexpr Rect Bounds(const Rect& rect) const {
    // Rotation can make any corner the outermost, so all four are mapped. Starting from a real
    // corner keeps (0, 0) from being drawn into the box.
    const Vec2 corner = Apply(rect.min);
    return Rect{corner, corner}
        .Including(Apply(rect.max))
        .Including(Apply({rect.min.x, rect.max.y}))
        .Including(Apply({rect.max.x, rect.min.y}));
  }

  /// `inner` first, then this.
  constexpr Transform operator*(const Transform& inner) const {
    // The inner axes are directions and must not pick up this origin; the inner origin is a point
    // and must.
    return {ApplyToOffset(inner.xAxis), ApplyToOffset(inner.yAxis), Apply(inner.origin)};
  }

  /// A transform of scale 0 has no inverse; it gives one that maps everything to the origin.
  constexpr Transform Inverse() const {
    const float determinant = Determinant();
    if (determinant == 0) return {{}, {}, {}};
    Transform inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
    // The axes must be set first, as `ApplyToOffset` uses them. Scale 2 with origin (10, 0) gives
    // axes of length 0.5 and origin (-5, 0), so x = 14 maps back to 7 - 5 = 2.
    inverse.origin = -inverse.ApplyToOffset(origin);
    return inverse;
  }
};

/// Red, green, blue and alpha, each 0 to 1; white by default.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  // The arithmetic includes alpha and may leave the range 0 to 1. `Lerp` relies on that, since the
  // difference of two colours can be negative.
  constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
  constexpr bool operator==(const Color&) const = default;
};

}  // namespace Korvane::Gushmore
