#include "engine/scene/component.h"

namespace Korvane::Gushmore {

/// Takes its object off the map before it is first drawn.
class IslandRemover final : public Component {
 private:
  void Start() override { Self().Destroy(); }
};

GUSHMORE_COMPONENT(IslandRemover);

}  // namespace Korvane::Gushmore
