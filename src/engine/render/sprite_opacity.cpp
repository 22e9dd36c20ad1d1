/*
 * Looks up a sprite's alpha at a point in maps that are decoded on first use and kept by texture
 * id.
 */
#include "engine/render/sprite_opacity.h"

#include <unordered_map>

#include "engine/base/statics.h"

namespace Korvane::Gushmore {
namespace {

SpriteOpacity::Map (*readMap)(const std::filesystem::path&) = nullptr;

struct OpacityMaps {
  std::unordered_map<std::uint64_t, SpriteOpacity::Map> byTexture;
};

}  // namespace

float SpriteOpacity::At(const Sprite& sprite, Vec2 share) {
  // The entry is made before reading, so a picture that yields no map is not read again at every
  // call.
  const auto [entry, isNew] = Statics::Get<OpacityMaps>().byTexture.try_emplace(sprite.GetTexture().id);
  Map& map = entry->second;
  if (isNew && readMap != nullptr) map = readMap(sprite.GetTexture().file);
  if (map.alpha.empty()) return 1;
  const int x = std::clamp(Saturate<int>(share.x * map.width), 0, map.width - 1);
  // Rows run from the top. With 10 rows, a share of 1 gives row 0, and a share of 0 gives 10,
  // which is clamped to 9.
  const int y = std::clamp(Saturate<int>((1 - share.y) * map.height), 0, map.height - 1);
  return static_cast<float>(map.alpha[y * map.width + x]) / 255;
}

bool SpriteOpacity::Install(Map (*read)(const std::filesystem::path&)) {
  readMap = read;
  return true;
}

}  // namespace Korvane::Gushmore
