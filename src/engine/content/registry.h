#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

/// Lets content files use a component by its class name. Goes into the component's source file.
#define GUSHMORE_COMPONENT(Type) \
  [[maybe_unused]] static const bool kRegistered##Type = Registry<Component>::Add<Type>(#Type)

/// Lets a file under `data/` have this class as its root element.
#define GUSHMORE_DATA(Type) [[maybe_unused]] static const bool kRegistered##Type = Registry<DataAsset>::Add<Type>(#Type)

namespace Korvane::Gushmore {

/// A class's name without its namespace.
const std::string& TypeNameOf(const std::type_info& type);

/// The classes derived from `Base` (`Component` or `DataAsset`) that content files can name.
template <class Base>
class Registry {
 public:
  template <class T>
  static bool Add(const char* name) {
    return Add(name, []() -> Base* { return new T(); });
  }

  /// Null for an unknown name.
  static std::unique_ptr<Base> Create(const std::string& name);
  static std::vector<std::string> Names();

 private:
  static bool Add(const char* name, Base* (*create)());
};

}  // namespace Korvane::Gushmore
