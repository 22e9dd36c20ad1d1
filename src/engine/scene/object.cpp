/*
 * Keeps the scene tree, in which each parent owns its children and components, while everyone else
 * holds handles that can turn empty. Switching, destroying and moving an object all end in
 * RefreshActive, which settles the flags of the subtree and then lets the affected components run
 * their hooks. Destroy only marks an object and queues it with the world; its memory goes when the
 * world later calls Release and drops the result.
 */
#include "engine/scene/object.h"

#include <algorithm>
#include <deque>
#include <stdexcept>

#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace Korvane::Gushmore {

Object::Object(std::string name) : _name(std::move(name)) {}

Object::~Object() {
  EndLifetime();
  for (const auto& component : _components) component->EndLifetime();
}

Ref<Object> Object::Create(std::string name, const Ref<Object>& parent) {
  // Begins under the world's dormant holder, because SetParent needs an old parent to release the
  // object from.
  const Ref<Object> object = World::Instance().CreateDormant(std::move(name));
  object->SetParent(parent);
  return object;
}

void Object::Destroy() {
  if (_destroyed) return;
  // Set before RefreshActive, which then finds the object inactive and takes its descendants
  // along. It also keeps a second call from queueing the object twice.
  _destroyed = true;
  World::Instance().Doom(this);
  RefreshActive();
}

std::string Object::Path() const { return Parent() ? _parent->Path() + "/" + _name : _name; }

bool Object::HasTag(std::string_view tag) const { return std::ranges::find(_tags, tag) != _tags.end(); }

void Object::SetActive(bool active) {
  _activeSelf = active;
  RefreshActive();
}

// All flags change before any hook runs, so that a hook finds its neighbours active whether or not they have woken.
void Object::RefreshActive() {
  std::vector<Ref<Component>> affected;
  PropagateActive(affected);
  for (const auto& component : affected) {
    if (component) component->Synchronise();
  }
}

void Object::PropagateActive(std::vector<Ref<Component>>& affected) {
  const bool active = _activeSelf && !_destroyed && _parent->_active;
  // No change here means none below, since descendants depend on this flag and their own switches.
  // A child switched on under an inactive parent stops here, and follows when the parent is
  // switched on.
  if (active == _active) return;
  _active = active;
  ++_parent->_layoutRevision;
  for (const auto& component : _components) {
    // Routines end here, before OnDisable runs.
    if (!active) component->StopAllRoutines();
    affected.emplace_back(component.get());
  }
  for (const auto& child : _children) child->PropagateActive(affected);
}

// The world's own holders stand above the roots, and are nobody's parent as far as the game can tell.
Ref<Object> Object::Parent() const { return _parent != nullptr && _parent->_parent != nullptr ? _parent : nullptr; }

void Object::SetParent(const Ref<Object>& parent, Keep keep) {
  Object& holder = parent ? *parent : World::Instance().SceneRoot();
  if (holder.IsWithin(*this)) throw std::logic_error(Path() + " cannot become its own descendant");
  // Place and size are read first, because both may depend on the old parent, which Release
  // clears.
  const Vec2 position = Position();
  const Vec2 size = Size();
  const Transform relative = holder.WorldTransform().Inverse() * WorldTransform();
  // With equal axes the rotation and scale already fit and are left alone. This keeps full turns:
  // 720 degrees stays 720, where the arctangent below would give 0.
  const bool sameAxes = _parent->WorldTransform().xAxis == holder.WorldTransform().xAxis &&
                        _parent->WorldTransform().yAxis == holder.WorldTransform().yAxis;
  holder.Adopt(Release());
  if (keep == Keep::World) {
    if (!sameAxes && relative.Determinant() != 0) {
      // The angle comes from the y axis, so a mirroring has to go into the x scale. Axes (-2, 0)
      // and (0, 3) have determinant -6 and give scale (-2, 3) with no rotation.
      const float mirror = relative.Determinant() < 0 ? -1.0F : 1.0F;
      _scale = {relative.xAxis.Length() * mirror, relative.yAxis.Length()};
      _rotation = std::atan2(-relative.yAxis.x, relative.yAxis.y) / kRadiansPerDegree;
      Moved();
    }
    SetSize(size);
    SetPosition(position);
  }
  // Comes last, so that hooks woken by the new parent find the object in its final place.
  RefreshActive();
}

std::unique_ptr<Object> Object::Release() {
  const auto place = _parent->_children.begin() + SiblingIndex();
  std::unique_ptr<Object> self = std::move(*place);
  _parent->_children.erase(place);
  ++_parent->_layoutRevision;
  _parent = nullptr;
  return self;
}

void Object::Adopt(std::unique_ptr<Object> child) {
  child->_parent = this;
  // Needs the new parent to be set: anchors now resolve against its rectangle, and its layout
  // revision must grow.
  child->Resized();
  _children.push_back(std::move(child));
}

std::vector<Ref<Object>> Object::Children() const {
  std::vector<Ref<Object>> children;
  for (const auto& child : _children) {
    if (!child->_destroyed) children.emplace_back(child.get());
  }
  return children;
}

void Object::DestroyChildren() {
  // Walks a copy of the list, as hooks run by Destroy may change the children.
  for (const auto& child : Children()) child->Destroy();
}

int Object::SiblingIndex() const {
  const auto& siblings = _parent->_children;
  // Counts destroyed siblings that are not freed yet, so it can differ from the place in
  // Children().
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
  auto& siblings = _parent->_children;
  const auto from = siblings.begin() + SiblingIndex();
  const auto to = siblings.begin() + std::clamp<std::ptrdiff_t>(index, 0, std::ssize(siblings) - 1);
  // Shifts the siblings in between by one place: in A B C D, moving B to 3 gives A C D B, and
  // moving D to 0 gives D A B C.
  if (from < to) std::rotate(from, from + 1, to + 1);
  if (from > to) std::rotate(to, from, from + 1);
  ++_parent->_layoutRevision;
}

Ref<Object> Object::Find(std::string_view path) const {
  const auto slash = path.find('/');
  for (std::deque<const Object*> queue{this}; !queue.empty(); queue.pop_front()) {
    for (const auto& child : queue.front()->_children) {
      if (child->_destroyed) continue;
      if (child->_name == path.substr(0, slash)) {
        // The first match decides: "row/label" takes the shallowest "row" and looks for "label"
        // below that one alone.
        return slash == std::string_view::npos ? child.get() : child->Find(path.substr(slash + 1));
      }
      queue.push_back(child.get());
    }
  }
  return nullptr;
}

bool Object::IsWithin(const Object& ancestor) const {
  return this == &ancestor || (_parent != nullptr && _parent->IsWithin(ancestor));
}

void Object::Attach(std::unique_ptr<Component> component) {
  component->_object = this;
  _components.push_back(std::move(component));
  _components.back()->Synchronise();
}

std::vector<Component*> Object::Collect(Search search) const {
  std::vector<Component*> components;
  CollectInto(search, components);
  return components;
}

void Object::CollectInto(Search search, std::vector<Component*>& components) const {
  for (const auto& component : _components) components.push_back(component.get());
  for (const auto& child : _children) {
    // Tests the child's own switch and not its resulting state, so a search also works in a
    // subtree that is still dormant.
    if (search == Search::All || (child->_activeSelf && !child->_destroyed)) child->CollectInto(search, components);
  }
}

}  // namespace Korvane::Gushmore
