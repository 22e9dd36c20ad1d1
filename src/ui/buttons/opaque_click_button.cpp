#include "engine/widgets/image.h"

namespace Korvane::Gushmore {

/// Lets touches through the transparent parts of its object's image.
class OpaqueClickButton final : public Component {
 public:
  void Declare(Fields& fields) override { fields("alphaThreshold", _alphaThreshold); }

 private:
  void Start() override { Get<Image>()->SetAlphaHitThreshold(_alphaThreshold); }

  float _alphaThreshold = 0.4F;
};

GUSHMORE_COMPONENT(OpaqueClickButton);

}  // namespace Korvane::Gushmore
