#pragma once

#include "engine/scene/component.h"

namespace Korvane::Gushmore {

/// Moves its panel down, clear of a notch in the screen.
class SafeAreaTopResizer final : public Component {
 private:
  void Start() override;
};

}  // namespace Korvane::Gushmore
