#include "engine/scene/component.h"
#include "locations/scenery/route.h"

namespace Korvane::Gushmore {

/// Cruises off the right edge, turns and comes back.
class YachtAnimScript final : public Component {
 public:
  void Declare(Fields& fields) override { fields("duration", _duration); }

 private:
  void Start() override { LoopRoute(this, {{1, {5, -4.6F}, _duration}, {-1, {1.3F, -4.6F}, _duration}}, Ease::Flash); }

  float _duration = 1;
};

GUSHMORE_COMPONENT(YachtAnimScript);

}  // namespace Korvane::Gushmore
