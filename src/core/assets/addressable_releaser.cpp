#include <vector>

#include "engine/render/sprite.h"
#include "engine/render/texture_releases.h"
#include "engine/scene/component.h"

namespace Korvane::Gushmore {

/// Gives up the texture memory of some pictures when its object is destroyed.
class AddressableReleaser final : public Component {
 public:
  void Declare(Fields& fields) override { fields("releasableReferences", _releasableReferences); }

 private:
  void OnDestroy() override {
    for (const Sprite& sprite : _releasableReferences) TextureReleases::Add(sprite.GetTexture());
  }

  std::vector<Sprite> _releasableReferences;
};

GUSHMORE_COMPONENT(AddressableReleaser);

}  // namespace Korvane::Gushmore
