/*
 * Gives the sprite code a PNG's alpha values, row by row from the top, or an empty map when the
 * picture cannot be loaded or converted.
 */
#include <SDL_image.h>

#include <memory>

#include "engine/render/sprite_opacity.h"

namespace Korvane::Gushmore {
namespace {

SpriteOpacity::Map ReadOpacity(const std::filesystem::path& png) {
  using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
  const Surface decoded(IMG_Load(png.c_str()), SDL_FreeSurface);
  const Surface rgba(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                     SDL_FreeSurface);
  if (!rgba) return {};
  SpriteOpacity::Map map{rgba->w, rgba->h, {}};
  for (int y = 0; y < rgba->h; ++y) {
    // Rows are `pitch` bytes apart, which may exceed four times the width.
    const auto* const row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
    // Alpha is the fourth byte of a pixel: for x = 2, byte 11.
    for (int x = 0; x < rgba->w; ++x) map.alpha.push_back(row[4 * x + 3]);
  }
  return map;
}

// Exists for its initializer, which installs the reader during static initialization.
[[maybe_unused]] const bool kInstalled = SpriteOpacity::Install(ReadOpacity);

}  // namespace

}  // namespace Korvane::Gushmore
