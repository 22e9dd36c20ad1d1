#pragma once

#include <vector>

#include "engine/physics/collider.h"

namespace Korvane::Gushmore {

/// Questions about the running colliders, in world units. Of several that answer, the oldest counts.
class Physics {
 public:
  /// The collider that contains the point, if there is one.
  static Ref<Collider> OverlapPoint(Vec2 point);
  /// The same, or else the first whose bounds lie straight below the point; passable or not.
  static Ref<Collider> RaycastDown(Vec2 point);

  /// Without those that are only for touches.
  static const std::vector<Ref<Collider>>& Colliders();

 private:
  friend class Collider;

  static void Add(Collider* collider);
  static void Remove(const Collider* collider);
};

}  // namespace Korvane::Gushmore
