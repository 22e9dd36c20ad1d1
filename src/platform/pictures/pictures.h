#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"

namespace Korvane::Gushmore {

/// Keeps downloaded pictures in the data folder. A name is a relative path without ending, such as "Folder/Picture".
class PictureStore {
 public:
  using Handler = std::function<void(bool)>;

  virtual ~PictureStore() = default;

  /// Stores a PNG or JPEG as `name`.png without holding up the game, then tells `done` in a later frame whether it
  /// worked: not when it is neither, is more than `maxSide` pixels either way, the name holds anything but letters,
  /// digits and "._-/" or leaves the folder, or the file cannot be written.
  virtual void Save(std::string_view name, std::string encoded, int maxSide, Handler done) = 0;
  /// Removes every picture of `folder` whose name is not among `kept`.
  virtual void KeepOnly(std::string_view folder, const std::vector<std::string>& kept) = 0;
  /// Empty when there is no such picture. A pixel is a canvas unit.
  virtual Sprite LoadSprite(std::string_view name) = 0;
};

}  // namespace Korvane::Gushmore
