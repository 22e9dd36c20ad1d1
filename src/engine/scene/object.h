#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/enum.h"
#include "engine/base/geometry.h"
#include "engine/base/ref.h"

namespace Korvane::Gushmore {

class Component;

GUSHMORE_ENUM(SortingLayer, Background, Default, Foreground, UI, Overlay)

/// Where an object and its subtree are drawn: by layer, then order, then place in the hierarchy.
struct Sorting {
  SortingLayer layer = SortingLayer::Default;
  int order = 0;
  /// Takes the layer from above, wherever the object is put, and sets only the order.
  bool inheritsLayer = false;

  auto operator<=>(const Sorting&) const = default;
};

/// Whether a search also finds inactive objects.
enum class Search { Active, All };

/// What a change of parent leaves as it was.
enum class Keep { Local, World };

/// A node of the scene: a place, a rectangle, children and components.
class Object final : public Tracked {
 public:
  /// A new empty object; without a parent it is a root of the current scene.
  static Ref<Object> Create(std::string name, const Ref<Object>& parent = nullptr);
  ~Object() override;

  /// Deactivates the subtree now and frees it at the end of the frame.
  void Destroy();
  bool IsDestroyed() const { return _destroyed; }

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  /// The names from the root down, joined by slashes.
  std::string Path() const;
  bool HasTag(std::string_view tag) const;
  void AddTag(std::string tag) { _tags.push_back(std::move(tag)); }

  void SetActive(bool active);
  /// The object's own switch, whatever its parents do.
  bool IsActiveSelf() const { return _activeSelf; }
  /// True when the object and all its parents are switched on.
  bool IsActive() const { return _active; }

  // Hierarchy

  Ref<Object> Parent() const;
  /// Makes this the last child of `parent`, or a root of the scene.
  void SetParent(const Ref<Object>& parent, Keep keep = Keep::Local);
  /// The children that have not been destroyed, bottom first.
  std::vector<Ref<Object>> Children() const;
  void DestroyChildren();
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }
  /// The shallowest descendant of that name, active or not; "row/label" looks for one within the other.
  Ref<Object> Find(std::string_view path) const;
  bool IsWithin(const Object& ancestor) const;

  // Components

  /// The first component that is a `T`, or an empty handle.
  template <class T>
  Ref<T> Get() const {
    for (const auto& component : _components) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }

  /// Searches this object and everything below it, in document order.
  template <class T>
  std::vector<Ref<T>> GetAllInChildren(Search search = Search::Active) const {
    std::vector<Ref<T>> all;
    for (Component* component : Collect(search)) {
      if (auto* found = dynamic_cast<T*>(component)) all.emplace_back(found);
    }
    return all;
  }

  template <class T>
  Ref<T> GetInChildren(Search search = Search::Active) const {
    for (Component* component : Collect(search)) {
      if (auto* found = dynamic_cast<T*>(component)) return found;
    }
    return nullptr;
  }

  /// Searches this object, then its parents.
  template <class T>
  Ref<T> GetInParents() const {
    for (const Object* object = this; object != nullptr; object = object->_parent) {
      if (auto found = object->Get<T>()) return found;
    }
    return nullptr;
  }

  /// Adds a component; on an active object it wakes at once.
  template <class T>
  Ref<T> Add() {
    auto component = std::make_unique<T>();
    Ref<T> added = component.get();
    Attach(std::move(component));
    return added;
  }
  void Attach(std::unique_ptr<Component> component);

  // Place

  /// In world units.
  Vec2 Position() const { return WorldTransform().origin; }
  void SetPosition(Vec2 position);
  /// From the parent's pivot, in the parent's units.
  Vec2 LocalPosition() const;
  void SetLocalPosition(Vec2 position);
  /// From the anchors, in the parent's units: the `at` of a content file.
  Vec2 AnchoredPosition() const { return _anchoredPosition; }
  void SetAnchoredPosition(Vec2 position);
  /// Degrees anticlockwise against the parent; full turns are kept.
  float Rotation() const { return _rotation; }
  void SetRotation(float degrees);
  /// Against the parent; a negative factor mirrors.
  Vec2 Scale() const { return _scale; }
  void SetScale(Vec2 scale);
  void SetScale(float scale) { SetScale({scale, scale}); }
  Vec2 WorldScale() const;

  const Transform& WorldTransform() const;
  Vec2 ToWorld(Vec2 local) const { return WorldTransform().Apply(local); }
  Vec2 ToLocal(Vec2 world) const { return WorldTransform().Inverse().Apply(world); }

  // Rectangle

  /// The actual size, in the object's own units.
  Vec2 Size() const;
  void SetSize(Vec2 size);
  /// The size beyond the span of the anchors: the `size` of a content file.
  Vec2 SizeDelta() const { return _sizeDelta; }
  void SetSizeDelta(Vec2 size);
  /// Fractions of the parent's rectangle: one point, or a span that the object stretches with.
  const Rect& Anchors() const { return _anchors; }
  void SetAnchors(const Rect& anchors);
  Vec2 Pivot() const { return _pivot; }
  void SetPivot(Vec2 pivot);
  /// Covers the parent's rectangle from now on.
  void StretchToParent();
  Rect LocalRect() const;
  Rect WorldRect() const { return WorldTransform().Bounds(LocalRect()); }

  // What the whole subtree inherits

  /// The group alpha, multiplied into everything drawn at and below this object.
  float Alpha() const { return _alpha; }
  void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }
  /// When false, touches pass through this object and everything below it.
  bool IsTouchable() const { return _touchable; }
  void SetTouchable(bool touchable) { _touchable = touchable; }
  /// An object without a sorting of its own takes its parent's.
  const std::optional<Sorting>& OwnSorting() const { return _sorting; }
  void SetSorting(std::optional<Sorting> sorting) { _sorting = sorting; }

  // For the engine's own walks, which run no game code

  const std::vector<std::unique_ptr<Object>>& OwnedChildren() const { return _children; }
  const std::vector<std::unique_ptr<Component>>& OwnedComponents() const { return _components; }
  /// Grows whenever this object's size, or the order, activity or size of its children changes.
  std::uint32_t LayoutRevision() const { return _layoutRevision; }

 private:
  friend class World;

  explicit Object(std::string name);

  std::vector<Component*> Collect(Search search) const;
  void CollectInto(Search search, std::vector<Component*>& components) const;
  void RefreshActive();
  void PropagateActive(std::vector<Ref<Component>>& affected);
  std::unique_ptr<Object> Release();
  void Adopt(std::unique_ptr<Object> child);
  Vec2 AnchorPoint() const;
  void Moved();
  void Resized();

  std::string _name;
  std::vector<std::string> _tags;
  Object* _parent = nullptr;
  std::vector<std::unique_ptr<Object>> _children;
  std::vector<std::unique_ptr<Component>> _components;

  Vec2 _anchoredPosition;
  float _rotation = 0;
  Vec2 _scale{1, 1};
  Vec2 _sizeDelta;
  Rect _anchors{{0.5F, 0.5F}, {0.5F, 0.5F}};
  Vec2 _pivot{0.5F, 0.5F};
  float _alpha = 1;
  std::optional<Sorting> _sorting;
  std::uint32_t _layoutRevision = 1;

  mutable Transform _worldTransform;
  mutable bool _moved = true;
  bool _touchable = true;
  bool _activeSelf = true;
  bool _active = false;
  bool _destroyed = false;
};

}  // namespace Korvane::Gushmore
