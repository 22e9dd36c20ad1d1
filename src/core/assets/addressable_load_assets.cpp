#include "core/assets/addressable_helper.h"

namespace Korvane::Gushmore {

/// Gives its object's picture a sprite only while the object is active.
class AddressableLoadAssets final : public Component {
 public:
  void Declare(Fields& fields) override { fields("data", _data); }

 private:
  void OnEnable() override { AddressableHelper::TryLoadSprite(_data, Get<SpriteGraphic>()); }
  void OnDisable() override { Get<SpriteGraphic>()->SetSprite({}); }

  Sprite _data;
};

GUSHMORE_COMPONENT(AddressableLoadAssets);

}  // namespace Korvane::Gushmore
