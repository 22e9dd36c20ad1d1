/*
 * Reads the scene in draw order and reports the texts and working controls on the screen in
 * pixels. Controls are tried with the same hit test that real presses use, so one that is fully
 * covered or clipped away is left out. Texts are checked only for alpha and clipping, so a text
 * beneath another object is still listed.
 */
#include "engine/inspect/inspector.h"

#include "engine/input/hit_test.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/screen.h"
#include "engine/text/text.h"

namespace Korvane::Gushmore {
namespace {

// World y grows upwards and pixel y downwards, so the upper left world corner becomes `min` and
// the lower right one `max`.
Rect ToPixels(const Rect& world) { return {Screen::ToPixel(world.At({0, 1})), Screen::ToPixel(world.At({1, 0}))}; }

/// A disabled button is no control, whatever else on its object reacts to the press.
bool IsWorkingControl(const Object& object) {
  bool handles = false;
  for (const auto& component : object.OwnedComponents()) {
    const auto* const handler = dynamic_cast<const IPointerHandler*>(component.get());
    if (handler == nullptr || !component->IsRunning()) continue;
    if (!handler->IsInteractable()) return false;
    handles = true;
  }
  return handles;
}

}  // namespace

std::vector<VisibleText> Inspector::Texts() {
  std::vector<VisibleText> texts;
  for (const Placement& placement : CollectInDrawOrder()) {
    const Text* const text = FindRunning<Text>(*placement.object);
    if (text == nullptr || placement.context.alpha * text->Alpha() <= 0) continue;
    const Rect bounds = text->Bounds();
    // A text that is partly clipped is kept, and its whole rectangle is reported.
    if (bounds.Intersection(placement.context.clip).IsEmpty()) continue;
    texts.push_back(
        {text->PlainText(), placement.object->Path(), text->GetTerm(), ToPixels(bounds), text->Overflows()});
  }
  return texts;
}

std::vector<ReachableControl> Inspector::Controls() {
  const HitTest test;
  std::vector<ReachableControl> controls;
  for (const Placement& placement : CollectInDrawOrder()) {
    const Object& object = *placement.object;
    if (!IsWorkingControl(object)) continue;
    const std::optional<Vec2> point = test.PointOn(object);
    // No point means that none of the sampled places leads to this object's handlers.
    if (!point) continue;
    ReachableControl control{object.Path(), {}, PixelRect(object), Screen::ToPixel(*point)};
    for (const auto& component : object.OwnedComponents()) control.components.push_back(component->TypeName());
    controls.push_back(std::move(control));
  }
  return controls;
}

Rect Inspector::PixelRect(const Object& object) {
  if (const auto collider = object.Get<Collider>()) return ToPixels(collider->Bounds());
  const auto sprite = object.Get<SpriteRenderer>();
  // The sprite's bounds stand in only when the size is exactly zero; otherwise the object's
  // rectangle is used.
  return ToPixels(sprite && object.Size() == Vec2{} ? sprite->Bounds() : object.WorldRect());
}

}  // namespace Korvane::Gushmore
