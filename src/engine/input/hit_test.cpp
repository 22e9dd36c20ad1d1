/*
 * Takes a snapshot of everything that can be touched, as clipped world rectangles in draw order,
 * and answers from it which object a finger meets. The rectangles only narrow the search; `Covers`
 * then checks the real shape. `PointOn` asks the reverse question by sending sample points through
 * `At`, so whatever lies on top is taken into account. The snapshot holds raw object pointers.
 */
#include "engine/input/hit_test.h"

#include <ranges>

#include "engine/physics/collider.h"
#include "engine/widgets/image.h"

namespace Korvane::Gushmore {
namespace {

/// Where a control is tried on each axis, from its middle outwards.
constexpr std::array kSamples{0.5F, 0.35F, 0.65F, 0.2F, 0.8F, 0.1F, 0.9F, 0.03F, 0.97F};

std::vector<const Collider*> RunningColliders(const Object& object) {
  std::vector<const Collider*> colliders;
  for (const auto& component : object.OwnedComponents()) {
    const auto* const collider = dynamic_cast<const Collider*>(component.get());
    if (collider != nullptr && collider->IsRunning()) colliders.push_back(collider);
  }
  return colliders;
}

/// Empty for an object that touches pass through.
Rect TouchBounds(Object& object) {
  const Image* const image = FindRunning<Image>(object);
  const bool blocks = (image != nullptr && image->Blocks()) || FindRunning<Blocker>(object) != nullptr;
  if (!object.Get<Collider>())
    return blocks || FindRunning<IPointerHandler>(object) != nullptr ? object.WorldRect() : Rect{};

  const auto colliders = RunningColliders(object);
  // Once the object has a collider its rectangle no longer counts, so switching every collider off
  // lets touches through. A collider that does not block needs a handler on its object or above;
  // without a collider, the handler must be on the object itself.
  if (colliders.empty() || (!blocks && !BubbleTo<IPointerHandler>(&object))) return {};
  Rect bounds = colliders.front()->Bounds();
  for (const Collider* collider : colliders)
    bounds = bounds.Including(collider->Bounds().min).Including(collider->Bounds().max);
  return bounds;
}

bool Covers(const Object& object, Vec2 point) {
  if (const auto colliders = RunningColliders(object); !colliders.empty()) {
    return std::ranges::any_of(colliders, [point](const Collider* collider) { return collider->Contains(point); });
  }
  // With no running collider, the point is tested in local space, so a turned object is not
  // touched at the empty corners of its world rectangle.
  const Image* const image = FindRunning<Image>(object);
  return object.LocalRect().Contains(object.ToLocal(point)) && (image == nullptr || image->IsSolidAt(point));
}

}  // namespace

HitTest::HitTest() {
  for (const Placement& placement : CollectInDrawOrder()) {
    if (!placement.touchable || placement.context.alpha <= 0) continue;
    const Rect bounds = TouchBounds(*placement.object).Intersection(placement.context.clip);
    if (!bounds.IsEmpty()) _areas.push_back({placement.object, bounds});
  }
}

Ref<Object> HitTest::At(Vec2 point) const {
  // Areas were stored bottom first, so the search runs backwards to meet the topmost one first.
  for (const auto& [object, bounds] : std::views::reverse(_areas)) {
    if (bounds.Contains(point) && Covers(*object, point)) return object;
  }
  return nullptr;
}

std::optional<Vec2> HitTest::PointOn(const Object& control) const {
  for (const auto& [object, bounds] : _areas) {
    if (!object->IsWithin(control)) continue;
    for (const float x : kSamples) {
      for (const float y : kSamples) {
        // The first try is (0.5, 0.5), then (0.5, 0.35) and so on, up to 81 points for each area
        // of the control or its descendants.
        const Vec2 point = bounds.At({x, y});
        // The nearest handler must be the control itself: a child with its own handler, or
        // anything lying on top, rules the point out.
        if (BubbleTo<IPointerHandler>(At(point)).Get() == &control) return point;
      }
    }
  }
  return std::nullopt;
}

}  // namespace Korvane::Gushmore
