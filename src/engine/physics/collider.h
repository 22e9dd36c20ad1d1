#pragma once

#include "engine/scene/component.h"

namespace Korvane::Gushmore {

/// A shape, in its object's units, for touches and rays. Disabling it switches both off.
class Collider : public Component {
 public:
  void Declare(Fields& fields) override;
  bool IsCloned() const override { return true; }

  /// Falling bodies go through a passable collider; rays still meet it.
  bool IsPassable() const { return _passable; }
  void SetPassable(bool passable) { _passable = passable; }
  /// True for one that rays and falling bodies never meet.
  bool IsTouchOnly() const { return _touchOnly; }
  void SetOffset(Vec2 offset) { _offset = offset; }

  bool Contains(Vec2 worldPoint) const;
  /// In world units.
  Rect Bounds() const;

 private:
  /// Both are about the shape's centre.
  virtual Vec2 Extent() const = 0;
  virtual bool Covers(Vec2 point) const = 0;

  void OnEnable() override;
  void OnDisable() override;

  Vec2 _offset;
  bool _passable = false;
  bool _touchOnly = false;
};

/// A rectangle.
class BoxCollider final : public Collider {
 public:
  void Declare(Fields& fields) override;
  void SetSize(Vec2 size) { _size = size; }

 private:
  Vec2 Extent() const override { return _size; }
  bool Covers(Vec2 point) const override { return Rect::Around({}, _size).Contains(point); }

  Vec2 _size{1, 1};
};

/// A disc.
class CircleCollider final : public Collider {
 public:
  void Declare(Fields& fields) override;
  void SetRadius(float radius) { _radius = radius; }

 private:
  Vec2 Extent() const override { return Vec2{_radius, _radius} * 2; }
  bool Covers(Vec2 point) const override { return point.Length() <= _radius; }

  float _radius = 0.5F;
};

}  // namespace Korvane::Gushmore
