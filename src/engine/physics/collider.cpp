/*
 * Answers world-space questions for any shape by moving them into the object's own units, and
 * keeps the list in `Physics` in step with enabling and disabling.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(BoxCollider);
GUSHMORE_COMPONENT(CircleCollider);

void Collider::Declare(Fields& fields) { fields("offset", _offset)("passable", _passable)("touchOnly", _touchOnly); }

bool Collider::Contains(Vec2 worldPoint) const {
  // A transform flattened to zero on an axis cannot be inverted, so such a collider contains no
  // point.
  return Self().WorldTransform().Determinant() != 0 && Covers(Self().ToLocal(worldPoint) - _offset);
}

Rect Collider::Bounds() const { return Self().WorldTransform().Bounds(Rect::Around(_offset, Extent())); }

void Collider::OnEnable() {
  if (!_touchOnly) Physics::Add(this);
}

void Collider::OnDisable() { Physics::Remove(this); }

void BoxCollider::Declare(Fields& fields) {
  Collider::Declare(fields);
  fields("size", _size);
}

void CircleCollider::Declare(Fields& fields) {
  Collider::Declare(fields);
  fields("radius", _radius);
}

}  // namespace Korvane::Gushmore
