#pragma once

#include <cstdint>
#include <set>

#include "engine/render/texture.h"

namespace Korvane::Gushmore {

/// The pictures that the game has done with before their scene ends. The renderer frees those that it is not showing.
class TextureReleases final {
 public:
  static void Add(const Texture& texture);
  /// The ids of the textures added since the last call.
  static std::set<std::uint64_t> Take();
};

}  // namespace Korvane::Gushmore
