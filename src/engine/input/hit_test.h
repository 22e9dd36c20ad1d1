#pragma once

#include <optional>
#include <vector>

#include "engine/input/blocker.h"
#include "engine/input/pointer_handlers.h"
#include "engine/render/draw_order.h"

namespace Korvane::Gushmore {

/// The first running component of the object that is a `T`, or null.
template <class T>
T* FindRunning(const Object& object) {
  for (const auto& component : object.OwnedComponents()) {
    if (auto* const found = dynamic_cast<T*>(component.get()); found != nullptr && component->IsRunning()) return found;
  }
  return nullptr;
}

/// The nearest object, from `hit` up to a `Blocker`, that `handles` is true of.
template <class Predicate>
Ref<Object> Bubble(Ref<Object> hit, const Predicate& handles) {
  for (; hit; hit = hit->Parent()) {
    if (handles(*hit)) return hit;
    if (FindRunning<Blocker>(*hit) != nullptr) break;
  }
  return nullptr;
}

/// The nearest object that has one of the handlers.
template <class... Handlers>
Ref<Object> BubbleTo(const Ref<Object>& hit) {
  return Bubble(hit, [](const Object& object) { return (... || (FindRunning<Handlers>(object) != nullptr)); });
}

inline Ref<Object> PressTarget(const Ref<Object>& hit) {
  return BubbleTo<IPointerDownHandler, IPointerUpHandler, IPointerClickHandler>(hit);
}

/// What can be touched at this moment; valid until game code runs again.
class HitTest {
 public:
  HitTest();

  /// The topmost object under the point.
  Ref<Object> At(Vec2 point) const;
  /// A point at which a finger reaches this object's handlers; its middle if that will do.
  std::optional<Vec2> PointOn(const Object& control) const;

 private:
  struct Area {
    Object* object = nullptr;
    /// In world units, within the masks above it.
    Rect bounds;
  };

  std::vector<Area> _areas;
};

}  // namespace Korvane::Gushmore
