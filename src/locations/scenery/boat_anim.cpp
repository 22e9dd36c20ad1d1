/*
 * Loops a sequence of two moves, each lasting the full duration, so a round trip takes twice that.
 * The way back ends at the position read while Start builds the sequence.
 */
#include "engine/animation/tween.h"

namespace Korvane::Gushmore {

/// Sails off the left edge and back.
class BoatAnim final : public Component {
 public:
  void Declare(Fields& fields) override { fields("duration", _duration); }

 private:
  static constexpr Vec2 kFarPoint{-6, -3};

  void Start() override {
    Tween::Sequence(this)
        .Append(Tween::Move(this, kFarPoint, _duration).Ease(Ease::Flash))
        .Append(Tween::Move(this, Self().Position(), _duration).Ease(Ease::Flash))
        .Loops(Tween::kForever);
  }

  float _duration = 1;
};

GUSHMORE_COMPONENT(BoatAnim);

}  // namespace Korvane::Gushmore
