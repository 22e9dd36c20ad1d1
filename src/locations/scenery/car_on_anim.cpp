#include "engine/animation/tween.h"
#include "locations/scenery/to_and_fro.h"

namespace Korvane::Gushmore {

/// Rocks a car whose engine is running.
class CarOnAnim final : public Component {
 private:
  static constexpr Vec2 kRoll{-0.1F, -0.03F};
  static constexpr float kSeconds = 2.5F;

  void Start() override { ToAndFro(Tween::Move(this, Self().Position() + kRoll, kSeconds)); }
};

GUSHMORE_COMPONENT(CarOnAnim);

}  // namespace Korvane::Gushmore
