/*
 * Maps class names to functions that create them, with one map for each base class. The
 * registration macros fill the maps during static initialisation, and loading then creates objects
 * by name.
 */
#include "engine/content/registry.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <typeindex>
#include <unordered_map>

#include "engine/content/data.h"
#include "engine/scene/component.h"

namespace Korvane::Gushmore {
namespace {

template <class Base>
std::map<std::string, Base* (*)()>& Factories() {
  // Local to the function so that it exists by the first registration, whichever source file is
  // initialised first.
  static std::map<std::string, Base* (*)()> factories;
  return factories;
}

}  // namespace

const std::string& TypeNameOf(const std::type_info& type) {
  static std::unordered_map<std::type_index, std::string> names;
  const auto [entry, isNew] = names.try_emplace(type);
  if (isNew) {
    // The demangled text is allocated with malloc, so it must be released with free.
    const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    const std::string full = demangled ? demangled.get() : type.name();
    // Keeps what follows the last colon. Without a colon, rfind gives npos, and adding 1 wraps to
    // 0, which keeps the whole name.
    entry->second = full.substr(full.rfind(':') + 1);
  }
  return entry->second;
}

template <class Base>
bool Registry<Base>::Add(const char* name, Base* (*create)()) {
  // A name already taken keeps its first factory, and the result is false.
  return Factories<Base>().emplace(name, create).second;
}

template <class Base>
std::unique_ptr<Base> Registry<Base>::Create(const std::string& name) {
  const auto found = Factories<Base>().find(name);
  return std::unique_ptr<Base>(found == Factories<Base>().end() ? nullptr : found->second());
}

template <class Base>
std::vector<std::string> Registry<Base>::Names() {
  std::vector<std::string> names;
  for (const auto& entry : Factories<Base>()) names.push_back(entry.first);
  return names;
}

// The member templates are defined only in this source file, so another base class needs its own
// line here.
template class Registry<Component>;
template class Registry<DataAsset>;

}  // namespace Korvane::Gushmore
