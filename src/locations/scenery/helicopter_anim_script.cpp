/*
 * Gives LoopRoute six legs with one shared duration, so longer legs are flown faster. From (-4, 3)
 * to (4, -4) is about 10.6 units, nearly three times the 3.6 from (0, -2) to (3, 0).
 */
#include "engine/scene/component.h"
#include "locations/scenery/route.h"

namespace Korvane::Gushmore {

/// Patrols the whole scene in a zigzag.
class HelicopterAnimScript final : public Component {
 public:
  void Declare(Fields& fields) override { fields("duration", _duration); }

 private:
  void Start() override {
    LoopRoute(this,
              {{1, {0, -2}, _duration},
               {-1, {3, 0}, _duration},
               {1, {-4, 3}, _duration},
               {-1, {4, -4}, _duration},
               {1, {0.5F, -7}, _duration},
               {-1, {7, -7}, _duration}},
              Ease::Flash);
  }

  float _duration = 1;
};

GUSHMORE_COMPONENT(HelicopterAnimScript);

}  // namespace Korvane::Gushmore
