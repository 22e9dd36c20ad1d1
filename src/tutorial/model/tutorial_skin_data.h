#pragma once

#include <string>

#include "engine/base/geometry.h"
#include "tutorial/model/skin_position.h"
#include "tutorial/model/skin_type.h"

namespace Korvane::Gushmore {

/// The character who speaks at a tutorial step, and what they say.
struct TutorialSkinData {
  SkinType skinType = SkinType::HOME;
  SkinPosition skinPosition = SkinPosition::LEFT;
  std::string messageKey{};
  /// The player may dismiss the character.
  bool skipable = true;
  bool withoutBlackout = false;
  /// Lets touches through to what lies behind the character.
  bool withoutGraphicRaycaster = false;
  Vec2 offsetCloud{};
};

}  // namespace Korvane::Gushmore
