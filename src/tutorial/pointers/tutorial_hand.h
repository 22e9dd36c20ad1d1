#pragma once

#include "engine/scene/component.h"

namespace Korvane::Gushmore {

/// A finger that a hint moves about.
class TutorialHand final : public Component {
 private:
  void Awake() override;
};

}  // namespace Korvane::Gushmore
