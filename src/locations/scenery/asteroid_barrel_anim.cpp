#include "engine/animation/tween.h"
#include "locations/scenery/to_and_fro.h"

namespace Korvane::Gushmore {

/// Lets a weightless barrel float up and down.
class AsteroidBarrelAnim final : public Component {
 public:
  void Declare(Fields& fields) override { fields("offset", _offset)("duration", _duration); }

 private:
  void Start() override { ToAndFro(Tween::MoveY(this, Self().Position().y + _offset, _duration)); }

  float _offset = 0;
  float _duration = 1;
};

GUSHMORE_COMPONENT(AsteroidBarrelAnim);

}  // namespace Korvane::Gushmore
