#include "engine/animation/tween.h"

namespace Korvane::Gushmore {

/// Swings a propeller through one full turn after another.
class Rotation final : public Component {
 public:
  void Declare(Fields& fields) override { fields("propeller", _propeller)("duration", _duration); }

 private:
  void Start() override { Tween::RotateBy(_propeller, 360, _duration).Loops(Tween::kForever); }

  Ref<Object> _propeller;
  float _duration = 0.5F;
};

GUSHMORE_COMPONENT(Rotation);

}  // namespace Korvane::Gushmore
