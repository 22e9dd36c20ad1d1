#pragma once

#include <algorithm>
#include <cstddef>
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

  /// The most that a sound PNG or JPEG of at most `maxSide` pixels either way takes: every pixel uncompressed at 16
  /// bits a channel, and room for what the file says besides.
  static constexpr std::size_t MaxEncodedBytes(int maxSide) {
    constexpr std::size_t kBytesPerPixel = 8;
    constexpr std::size_t kBesides = 64 << 10;
    const auto side = static_cast<std::size_t>(std::max(maxSide, 0));
    return kBytesPerPixel * side * side + kBesides;
  }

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
