/*
 * Moves the object down by its growing speed, stopping at the highest ground within this frame's
 * drop.
 */
#include "engine/physics/falling_body.h"

#include "engine/physics/physics.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(FallingBody);

void FallingBody::Update() {
  if (Time::Delta() == 0) return;
  const Vec2 position = Self().Position();
  const auto shape = Get<Collider>();
  const Rect body = shape ? shape->Bounds() : Rect{position, position};
  const Vec2 centre = body.Centre();

  _speed += _gravity * Time::Delta();
  float drop = _speed * Time::Delta();
  _resting = false;
  for (const auto& collider : Physics::Colliders()) {
    if (collider->IsPassable()) continue;
    const Rect ground = collider->Bounds();
    const float gap = body.min.y - ground.max.y;
    // `drop` shrinks with each hit, so later ground must be at least as near: with a drop of 0.5,
    // a gap of 0.2 makes it 0.2.
    if (centre.x < ground.min.x || centre.x > ground.max.x || ground.Centre().y > centre.y || gap > drop) continue;
    // Otherwise the body's own collider, with its negative gap, would hold it up.
    if (collider->GetObject()->GetInParents<FallingBody>()) continue;
    drop = std::max(gap, 0.0F);
    _resting = true;
  }
  if (_resting) _speed = 0;
  if (drop > 0) Self().SetPosition(position - Vec2{0, drop});
}

}  // namespace Korvane::Gushmore
