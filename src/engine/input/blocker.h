#pragma once

#include "engine/scene/component.h"

namespace Korvane::Gushmore {

/// Swallows touches on its object's rectangle: they reach neither what is beneath nor a handler further up.
class Blocker final : public Component {
 public:
  bool IsCloned() const override { return true; }
};

}  // namespace Korvane::Gushmore
