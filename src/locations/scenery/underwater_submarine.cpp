#include "engine/animation/tween.h"
#include "locations/scenery/to_and_fro.h"

namespace Korvane::Gushmore {

/// Lets something hover up and down in the water.
class UnderwaterSubmarine final : public Component {
 public:
  void Declare(Fields& fields) override { fields("offsetY", _offsetY)("duration", _duration); }

 private:
  void Start() override { ToAndFro(Tween::MoveY(this, Self().Position().y + _offsetY, _duration)); }

  float _offsetY = 0;
  float _duration = 1;
};

GUSHMORE_COMPONENT(UnderwaterSubmarine);

}  // namespace Korvane::Gushmore
