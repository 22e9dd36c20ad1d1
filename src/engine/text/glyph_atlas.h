#pragma once

#include <deque>
#include <unordered_map>

#include "engine/base/geometry.h"
#include "engine/render/texture.h"
#include "engine/text/font_source.h"

namespace Korvane::Gushmore {

/// Letters and their outlines, rasterised on demand into a bounded number of textures.
class GlyphAtlas {
 public:
  struct Glyph {
    /// Null for a letter that draws nothing.
    const Texture* page = nullptr;
    /// From the pen, in fractions of the font size.
    Rect rect;
    Rect uv;
  };

  static GlyphAtlas& Instance();

  /// The size to rasterise at, for text of this many pixels on the screen. There are only a few such sizes, so that
  /// a text that is being scaled soon finds all its letters here.
  static int RasterSize(float screenPixels);

  /// `outline` is a fraction of the font size by which the shape is grown. Valid until the next frame of logic.
  const Glyph& Get(char32_t letter, int rasterSize, float outline = 0);

 private:
  Glyph Store(const GlyphBitmap& bitmap, int rasterSize);
  void MakeRoom(int width, int height);

  std::deque<Texture> _pages;
  std::unordered_map<std::uint64_t, Glyph> _glyphs;
  int _x = 0;
  int _y = 0;
  int _shelfHeight = 0;
  std::int64_t _lastUsedFrame = 0;
};

}  // namespace Korvane::Gushmore
