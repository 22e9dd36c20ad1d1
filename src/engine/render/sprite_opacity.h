#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/render/sprite.h"

namespace Korvane::Gushmore {

/// Tells how opaque a sprite is at a point, for the few pictures that are touched by their shape.
class SpriteOpacity {
 public:
  struct Map {
    int width = 0;
    int height = 0;
    /// Row by row from the top.
    std::vector<std::uint8_t> alpha;
  };

  /// `share` counts from the bottom left. 1 for a picture that cannot be read.
  static float At(const Sprite& sprite, Vec2 share);
  /// The platform supplies the decoder.
  static bool Install(Map (*read)(const std::filesystem::path& png));
};

}  // namespace Korvane::Gushmore
