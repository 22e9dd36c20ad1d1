#pragma once

#include <string>

#include "engine/content/fields.h"
#include "engine/content/registry.h"

namespace Korvane::Gushmore {

/// The contents of a file under `data/`, whose root element is the class name. Register with `GUSHMORE_DATA`.
class DataAsset {
 public:
  virtual ~DataAsset() = default;
  virtual void Declare(Fields& fields) = 0;
};

/// Reads each data file once per game.
class Data {
 public:
  /// `name` is the path below `data/` without the ending; throws `ContentError`.
  static const DataAsset& Load(const std::string& name);

  template <class T>
  static const T& Get(const std::string& name) {
    return dynamic_cast<const T&>(Load(name));
  }
};

/// A field that names a data file.
template <class T>
class Asset {
 public:
  static Asset FromAttribute(const Attribute& attribute) {
    Asset asset;
    if (attribute.value.empty()) return asset;
    asset._data = dynamic_cast<const T*>(&Data::Load(attribute.value));
    if (!asset) attribute.place.Fail("the data file '" + attribute.value + "' holds no " + TypeNameOf(typeid(T)));
    return asset;
  }

  explicit operator bool() const { return _data != nullptr; }
  const T* operator->() const { return &**this; }
  const T& operator*() const {
    if (_data == nullptr) ThrowDeadRef();
    return *_data;
  }

 private:
  const T* _data = nullptr;
};

}  // namespace Korvane::Gushmore
