#pragma once

#include <string_view>

#include "engine/render/sprite.h"

namespace Korvane::Gushmore {

/// Keeps downloaded pictures in the data folder. A name is a relative path without ending, such as "Folder/Picture".
class PictureStore {
 public:
  virtual ~PictureStore() = default;

  /// Stores a PNG or JPEG as `name`.png. False when it is neither, is too large, the name holds anything but
  /// letters, digits and "._-/" or leaves the folder, or the file cannot be written.
  virtual bool Save(std::string_view name, std::string_view encoded) = 0;
  /// Empty when there is no such picture. A pixel is a canvas unit.
  virtual Sprite LoadSprite(std::string_view name) = 0;
};

}  // namespace Korvane::Gushmore
