#pragma once

#include "engine/scene/component.h"

namespace Korvane::Gushmore {

/// What a finger or an arrow template with neither an image nor a sprite raises when it wakes.
inline constexpr const char* kNothingToDrawError = "WHAT ARE FUCK IS IT?";

/// A finger that a hint moves about.
class TutorialHand final : public Component {
 private:
  void Awake() override;
};

}  // namespace Korvane::Gushmore
