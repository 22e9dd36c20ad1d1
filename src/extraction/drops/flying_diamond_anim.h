#pragma once

#include "engine/scene/component.h"

namespace Korvane::Gushmore {

/// A gem that flies to the diamond counter and vanishes there.
class FlyingDiamondAnim final : public Component {
 public:
  void SetAnimation();
};

}  // namespace Korvane::Gushmore
