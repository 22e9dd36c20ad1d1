#include "engine/animation/tween.h"

namespace Korvane::Gushmore {

/// Slides a repeating picture to a world x, again and again.
class RiverAnimationController final : public Component {
 public:
  void Declare(Fields& fields) override { fields("loopDuration", _loopDuration)("xShift", _xShift); }

 private:
  void Start() override { Tween::MoveX(this, _xShift, _loopDuration).Ease(Ease::Linear).Loops(Tween::kForever); }

  float _loopDuration = 8;
  float _xShift = 10.89F;
};

GUSHMORE_COMPONENT(RiverAnimationController);

}  // namespace Korvane::Gushmore
