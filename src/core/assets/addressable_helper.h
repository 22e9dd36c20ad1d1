#pragma once

#include "engine/render/sprite_graphic.h"

namespace Korvane::Gushmore {

/// Puts a picture that no scene holds into an image. Its texture is read when it is first drawn.
class AddressableHelper final {
 public:
  /// An empty sprite leaves the image as it is.
  static void TryLoadSprite(const Sprite& sprite, const Ref<SpriteGraphic>& image) {
    if (sprite && image) image->SetSprite(sprite);
  }
};

}  // namespace Korvane::Gushmore
