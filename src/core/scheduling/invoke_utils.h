#pragma once

#include "engine/scene/component.h"

namespace Korvane::Gushmore {

/// A delay of play time that, unlike `Component::Invoke`, ends when its host is deactivated.
class InvokeUtils final {
 public:
  static Job Invoke(Component& host, Action action, float delay);
};

}  // namespace Korvane::Gushmore
