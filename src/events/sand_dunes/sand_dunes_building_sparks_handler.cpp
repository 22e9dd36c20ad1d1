#include "engine/base/random.h"
#include "engine/scene/component.h"
#include "extraction/drops/passing_effect.h"

namespace Korvane::Gushmore {

/// Lets a welder's sparks fly now here, now there: its children are the places.
class SandDunesBuildingSparksHandler final : public Component {
 public:
  void Declare(Fields& fields) override { fields("appearDelay", _appearDelay)("spark", _sparkParticle); }

 private:
  static constexpr float kSparkSeconds = 1.5F;

  void Start() override { InvokeRepeating(_appearDelay, _appearDelay, &SandDunesBuildingSparksHandler::Spark); }

  void Spark() {
    const Ref<Object> point = Random::Pick(Self().Children());
    ShowPassingEffect(_sparkParticle, point->Position(), kSparkSeconds, point);
  }

  float _appearDelay = 1;
  Template _sparkParticle;
};

GUSHMORE_COMPONENT(SandDunesBuildingSparksHandler);

}  // namespace Korvane::Gushmore
