/*
 * Keeps the running colliders in the order in which they were enabled and searches them one by
 * one. `OverlapPoint` uses exact shapes, while the downward search of `RaycastDown` uses bounds
 * alone.
 */
#include "engine/physics/physics.h"

#include "engine/base/statics.h"

namespace Korvane::Gushmore {
namespace {

struct RunningColliders {
  std::vector<Ref<Collider>> all;
};

std::vector<Ref<Collider>>& Running() { return Statics::Get<RunningColliders>().all; }

}  // namespace

Ref<Collider> Physics::OverlapPoint(Vec2 point) {
  for (const auto& collider : Running()) {
    if (collider->Contains(point)) return collider;
  }
  return nullptr;
}

Ref<Collider> Physics::RaycastDown(Vec2 point) {
  if (const auto around = OverlapPoint(point)) return around;
  Ref<Collider> nearest;
  for (const auto& collider : Running()) {
    const Rect bounds = collider->Bounds();
    if (point.x < bounds.min.x || point.x > bounds.max.x || bounds.Centre().y > point.y) continue;
    // The highest top wins, and the strict comparison keeps the earlier of two equal ones.
    if (!nearest || bounds.max.y > nearest->Bounds().max.y) nearest = collider;
  }
  return nearest;
}

// This is the live list: enabling or disabling a collider while looping over it invalidates the
// loop.
const std::vector<Ref<Collider>>& Physics::Colliders() { return Running(); }
void Physics::Add(Collider* collider) { Running().emplace_back(collider); }

void Physics::Remove(const Collider* collider) {
  std::erase_if(Running(), [collider](const Ref<Collider>& entry) { return entry.Get() == collider; });
}

}  // namespace Korvane::Gushmore
