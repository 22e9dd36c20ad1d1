/*
 * Flattens the object trees into one sorted list of placements and has the graphics in it add
 * their triangles to a draw list. A recursive walk passes layer, clip, alpha and touchability down
 * from parent to child. A stable sort then settles the painting order, which the draw pass follows
 * from the bottom up.
 */
#include "engine/render/draw_order.h"

#include <algorithm>

#include "engine/scene/guard.h"
#include "engine/scene/scenes.h"
#include "engine/scene/screen.h"

namespace Korvane::Gushmore {
namespace {

void Collect(const Object& parent, const Placement& inherited, std::vector<Placement>& placements) {
  for (const auto& child : parent.OwnedChildren()) {
    if (!child->IsActive()) continue;
    Placement placement{child.get(), child->OwnSorting().value_or(inherited.sorting), inherited.context,
                        inherited.touchable && child->IsTouchable()};
    // Only the order is the object's own here; the layer is the one its parent ended up with.
    if (placement.sorting.inheritsLayer) placement.sorting = {inherited.sorting.layer, placement.sorting.order};
    placement.context.alpha *= child->Alpha();
    for (const auto& component : child->OwnedComponents()) {
      // The clip shrinks before the placement is stored, so a mask cuts its own object's graphics
      // as well as its children's.
      if (component->IsRunning() && typeid(*component) == typeid(Mask)) {
        placement.context.clip = placement.context.clip.Intersection(child->WorldRect());
      }
    }
    if (!child->OwnedComponents().empty()) placements.push_back(placement);
    Collect(*child, placement, placements);
  }
}

}  // namespace

GUSHMORE_COMPONENT(Mask);

std::vector<Placement> CollectInDrawOrder() {
  std::vector<Placement> placements;
  const Placement top{nullptr, {}, {1, Screen::WorldRect()}, true};
  for (const Object* root : Scenes::Roots()) Collect(*root, top, placements);
  // Stability matters: with equal sorting, parents stay beneath their children and earlier
  // siblings beneath later ones.
  std::ranges::stable_sort(placements, {}, &Placement::sorting);
  return placements;
}

void DrawScene(DrawList& list) {
  list.Clear();
  for (const Placement& placement : CollectInDrawOrder()) {
    if (placement.context.alpha <= 0 || placement.context.clip.IsEmpty()) continue;
    for (const auto& component : placement.object->OwnedComponents()) {
      auto* const graphic = dynamic_cast<Graphic*>(component.get());
      if (graphic == nullptr || !graphic->IsRunning() || graphic->Alpha() <= 0) continue;
      Guard(graphic, [&] { graphic->Draw(list, placement.context); });
    }
  }
}

}  // namespace Korvane::Gushmore
