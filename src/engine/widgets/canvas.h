#pragma once

#include "engine/scene/component.h"

namespace Korvane::Gushmore {

/// Makes its object cover the screen in canvas units (720 across), in the layer UI unless it names another.
class Canvas final : public Component {
 private:
  void Awake() override;
  void Update() override;
};

}  // namespace Korvane::Gushmore
