#pragma once

#include <unordered_map>

#include "engine/scene/component.h"

namespace Korvane::Gushmore {

/// A copy of a live subtree's looks and buttons, without listeners, tags or game components.
class Clone {
 public:
  /// The copy becomes the last child of `parent`, and stands where the original does, at the same size.
  Clone(const ObjectRef& original, const ObjectRef& parent);

  Ref<Object> Root() const { return _root; }

  /// The copy of an object or component of the original; empty for one that was not copied.
  template <class T>
  Ref<T> CopyOf(const Ref<T>& original) const {
    const auto found = _copies.find(original.Get());
    return found == _copies.end() ? nullptr : found->second.template As<T>();
  }

 private:
  Ref<Object> Copy(const Object& original, const Ref<Object>& parent);
  void CopyFields(const Object& original);

  Ref<Object> _root;
  CloneMap _copies;
};

}  // namespace Korvane::Gushmore
