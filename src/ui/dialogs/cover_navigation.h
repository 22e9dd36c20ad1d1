#pragma once

#include "engine/scene/component.h"

namespace Korvane::Gushmore {

/// A bar beneath a dialog that, where it would lie on the bottom navigation, reaches over the whole of it.
class CoverNavigation final : public Component {
 private:
  void Awake() override;
  void LateUpdate() override;

  /// What the content file gives it.
  Vec2 _naturalSize;
  Vec2 _naturalPlace;
};

}  // namespace Korvane::Gushmore
