#include "engine/animation/tween.h"
#include "engine/base/random.h"

namespace Korvane::Gushmore {

/// After a while, throws a meteor in an arc to the other side of the screen, again and again.
class AsteroidMeteorController final : public Component {
 public:
  void Declare(Fields& fields) override {
    fields("minDelay", _minDelay)("minY", _minY)("maxY", _maxY);
    fields("heightOffset", _heightOffset)("duration", _duration);
  }

 private:
  static constexpr float kMaxDelay = 30;

  void Start() override { Invoke(Random::Range(_minDelay, kMaxDelay), &AsteroidMeteorController::Launch); }

  void Launch() {
    const Vec2 from{Self().Position().x, Random::Range(_minY, _maxY)};
    Self().SetPosition(from);
    Tween::Jump(this, {-from.x, from.y}, _heightOffset, 1, _duration).Loops(Tween::kForever).Seek(Random::Value());
  }

  float _minDelay = 0;
  float _minY = 0;
  float _maxY = 0;
  float _heightOffset = 0;
  float _duration = 1;
};

GUSHMORE_COMPONENT(AsteroidMeteorController);

}  // namespace Korvane::Gushmore
