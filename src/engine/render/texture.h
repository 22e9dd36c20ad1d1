#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace Korvane::Gushmore {

/// A picture for the renderer: a PNG file, or pixels that the engine made (a page of glyphs).
struct Texture {
  /// Never reused within a process, so the renderer can cache by it.
  const std::uint64_t id = NextId();

  std::filesystem::path file;

  /// Red, green, blue and straight alpha, row by row from the top; used when there is no file.
  std::vector<std::uint8_t> pixels;
  int width = 0;
  int height = 0;
  /// How wide it is drawn at scale 1, in world units; 0 where that is not known.
  float naturalWidth = 0;
  /// Grows whenever the pixels change.
  std::uint32_t revision = 0;

 private:
  static std::uint64_t NextId() {
    static std::uint64_t last = 0;
    return ++last;
  }
};

}  // namespace Korvane::Gushmore
