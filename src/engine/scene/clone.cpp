/*
 * Copies an object tree under a new parent while keeping its place in the world. The first pass
 * builds the objects and components and records each original with its copy; the second fills in
 * the component fields with the help of that map.
 */
#include "engine/scene/clone.h"

#include "engine/scene/world.h"

namespace Korvane::Gushmore {

Clone::Clone(const ObjectRef& original, const ObjectRef& parent) {
  _root = Copy(*original, nullptr);
  // Has to wait for the whole tree, since a field may refer to an object or component that is
  // copied later.
  CopyFields(*original);

  const Transform& world = original->WorldTransform();
  // Axis lengths lose their sign, so a mirrored object gets it back on x. The rotation is read
  // from the y axis, which that sign leaves alone.
  const float mirror = world.Determinant() < 0 ? -1.0F : 1.0F;
  _root->SetAnchors({{0.5F, 0.5F}, {0.5F, 0.5F}});
  _root->SetSize(original->Size());
  _root->SetScale({world.xAxis.Length() * mirror, world.yAxis.Length()});
  _root->SetRotation(std::atan2(-world.yAxis.x, world.yAxis.y) / kRadiansPerDegree);
  _root->SetPosition(world.origin);
  // Without sorting of its own, the copy is drawn with what it inherits from its new parent.
  _root->SetSorting(std::nullopt);
  // Comes last: until now the root had no parent, so the values set above were world values for
  // `Keep::World` to preserve.
  _root->SetParent(parent, Keep::World);
}

Ref<Object> Clone::Copy(const Object& original, const Ref<Object>& parent) {
  const Ref<Object> copy = World::Instance().CreateDormant(original.Name(), parent);
  _copies[&original] = copy;
  copy->SetActive(original.IsActiveSelf());
  copy->SetAnchors(original.Anchors());
  copy->SetPivot(original.Pivot());
  copy->SetSizeDelta(original.SizeDelta());
  copy->SetAnchoredPosition(original.AnchoredPosition());
  copy->SetRotation(original.Rotation());
  copy->SetScale(original.Scale());
  copy->SetAlpha(original.Alpha());
  copy->SetTouchable(original.IsTouchable());
  for (const auto& component : original.OwnedComponents()) {
    if (!component->IsCloned()) continue;
    auto twin = Registry<Component>::Create(component->TypeName());
    // Taken before the move, which leaves `twin` empty.
    Component* const attached = twin.get();
    _copies[component.get()] = attached;
    copy->Attach(std::move(twin));
    attached->SetEnabled(component->IsEnabled());
  }
  for (const auto& child : original.Children()) Copy(*child, copy);
  return copy;
}

void Clone::CopyFields(const Object& original) {
  for (const auto& component : original.GetAllInChildren<Component>(Search::All)) {
    // Components that were not cloned have no twin and are passed over.
    if (const auto twin = CopyOf(component)) Fields::Of(*twin).CopyFrom(Fields::Of(*component), _copies);
  }
}

}  // namespace Korvane::Gushmore
