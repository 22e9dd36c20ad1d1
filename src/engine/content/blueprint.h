#pragma once

#include <string>
#include <vector>

#include "engine/content/element.h"

namespace Korvane::Gushmore {

/// An object of a scene or template with every `use`, `set` and parameter worked in.
struct Blueprint {
  /// The object's own attributes, and the place that declares it.
  Element settings;
  std::vector<Element> components;
  std::vector<Blueprint> children;

  /// Marks where the children of a `use` go, and is no object.
  bool IsSlot() const { return settings.name == "slot"; }

  /// Both are worked out once; they throw `ContentError`.
  static const Blueprint& OfTemplate(const std::string& name);
  /// The children of the result are the scene's roots.
  static const Blueprint& OfScene(const std::string& name);
};

}  // namespace Korvane::Gushmore
