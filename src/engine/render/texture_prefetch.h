#pragma once

#include <functional>

#include "engine/content/blueprint.h"
#include "engine/render/texture.h"

namespace Korvane::Gushmore {

/// Pictures that the game will soon show, so that the renderer can decode and upload them before they are needed.
class TexturePrefetch final {
 public:
  /// Gets each picture asked for, at once; those asked for while there is none wait for it.
  using Handler = std::function<void(const Texture&)>;

  static void Add(const Texture& texture);
  /// Every picture that the blueprint's components name, its inactive objects' too.
  static void AddPicturesOf(const Blueprint& blueprint);

  /// The renderer's; an empty one ends it.
  static void SetHandler(Handler handler);
};

}  // namespace Korvane::Gushmore
