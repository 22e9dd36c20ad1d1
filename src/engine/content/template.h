#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Korvane::Gushmore {

/// A file under `templates/`, named without the ending. Usable as a field.
class Template {
 public:
  Template() = default;
  explicit Template(std::string name) : _name(std::move(name)) {}
  static Template FromAttribute(const Attribute& attribute);

  const std::string& Name() const { return _name; }
  explicit operator bool() const { return !_name.empty(); }
  bool Exists() const;
  /// The `size` of the root object.
  Vec2 Size() const;

  /// A new instance as the last child of `parent` (or a root of the scene), woken if it is active there.
  Ref<Object> Instantiate(const ObjectRef& parent = nullptr) const;

  /// The same, returning the root's component `T`.
  template <class T>
  Ref<T> Instantiate(const ObjectRef& parent = nullptr) const {
    auto component = Instantiate(parent)->Get<T>();
    if (!component) ThrowLacks(typeid(T));
    return component;
  }

  /// Reports in a later frame, also at time scale 0, that the template is ready to be instantiated.
  Job LoadAsync(Action onLoaded) const;
  /// Has the renderer decode the pictures that an instance would show, so that its first frame need not wait for them.
  void PrefetchPictures() const;

 private:
  [[noreturn]] void ThrowLacks(const std::type_info& component) const;

  std::string _name;
};

}  // namespace Korvane::Gushmore
