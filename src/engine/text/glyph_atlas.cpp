/*
 * Turns letters into textured rectangles, rasterising each combination of letter, size and outline
 * once until the pages are dropped. Get crops a new bitmap and grows it if there is an outline,
 * then Store copies it to the last page, where MakeRoom has found a place. Letters fill shelves
 * from left to right, and shelves fill a page from the top.
 */
#include "engine/text/glyph_atlas.h"

#include <array>

#include "engine/base/game_time.h"
#include "engine/render/texture_releases.h"

namespace Korvane::Gushmore {
namespace {

constexpr int kPageSize = 1024;
constexpr std::size_t kMaxPages = 6;
constexpr int kChannels = 4;
/// Empty texels around a letter, for the filter to fade into.
constexpr int kMargin = 2;
constexpr std::array kRasterSizes{16, 22, 28, 36, 45, 56, 70, 88, 110, 140, 180, 240};
/// Small text is rasterised larger and filtered down, which keeps it even at any position and angle.
constexpr float kOversampling = 1.5F;
constexpr float kSharpEnoughPixels = 88;
constexpr float kOutlineStepsPerPixel = 2;
constexpr float kMaxOutline = 0.5F;

// Everything outside the bitmap counts as empty, which lets Cropped and Grown look past its
// border.
int CoverageAt(const GlyphBitmap& bitmap, int x, int y) {
  return x < 0 || y < 0 || x >= bitmap.width || y >= bitmap.height ? 0 : bitmap.coverage[y * bitmap.width + x];
}

/// The shape alone, with `margin` empty pixels around it.
GlyphBitmap Cropped(const GlyphBitmap& bitmap, int margin) {
  int left = bitmap.width;
  int top = bitmap.height;
  int right = 0;
  int bottom = 0;
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      if (CoverageAt(bitmap, x, y) == 0) continue;
      left = std::min(left, x);
      top = std::min(top, y);
      right = std::max(right, x + 1);
      bottom = std::max(bottom, y + 1);
    }
  }
  // No pixel was covered, as with a space; Get then keeps a glyph whose page is null.
  if (right == 0) return {};
  // The pen offsets follow the crop: with margin 2, a left of 1 and 3 empty columns become 2, and
  // a top of 10 with 1 empty row becomes 11.
  GlyphBitmap cropped{
      right - left + 2 * margin, bottom - top + 2 * margin, bitmap.left + left - margin, bitmap.top - top + margin, {}};
  for (int y = top - margin; y < bottom + margin; ++y) {
    for (int x = left - margin; x < right + margin; ++x) cropped.coverage.push_back(CoverageAt(bitmap, x, y));
  }
  return cropped;
}

/// Stamps a soft disc on every pixel of the shape's edge; the bitmap must have room for it.
GlyphBitmap Grown(const GlyphBitmap& bitmap, float radius) {
  GlyphBitmap grown = bitmap;
  const int reach = static_cast<int>(std::ceil(radius));
  const auto stamp = [&](int x, int y) {
    // The edge pixel's own coverage lengthens its reach. At radius 2 and coverage 128 the extent
    // is about 2.5, so a pixel 1 away is filled, one 2 away gets half, and one 3 away gets
    // nothing.
    const float extent = radius + static_cast<float>(CoverageAt(bitmap, x, y)) / 255;
    for (int dy = -reach; dy <= reach; ++dy) {
      for (int dx = -reach; dx <= reach; ++dx) {
        const float covered = Clamp01(extent - std::sqrt(static_cast<float>(dx * dx + dy * dy)));
        std::uint8_t& pixel = grown.coverage[(y + dy) * grown.width + x + dx];
        pixel = std::max(pixel, static_cast<std::uint8_t>(covered * 255));
      }
    }
  };
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      const bool atEdge = std::min({CoverageAt(bitmap, x - 1, y), CoverageAt(bitmap, x + 1, y),
                                    CoverageAt(bitmap, x, y - 1), CoverageAt(bitmap, x, y + 1)}) < 255;
      if (atEdge && CoverageAt(bitmap, x, y) > 0) stamp(x, y);
    }
  }
  return grown;
}

}  // namespace

GlyphAtlas& GlyphAtlas::Instance() {
  static GlyphAtlas atlas;
  return atlas;
}

int GlyphAtlas::RasterSize(float screenPixels) {
  // 20 pixels ask for 30 and get 36; 70 ask for 88, where oversampling is capped; 100 ask for 100
  // and get 110. Beyond the largest size, that size is used.
  const float wanted = std::max(screenPixels, std::min(screenPixels * kOversampling, kSharpEnoughPixels));
  for (const int size : kRasterSizes) {
    if (static_cast<float>(size) >= wanted) return size;
  }
  return kRasterSizes.back();
}

const GlyphAtlas::Glyph& GlyphAtlas::Get(char32_t letter, int rasterSize, float outline) {
  // Only between frames: the draw list of this one may point at the pages.
  if (std::exchange(_lastUsedFrame, Time::Frame()) != Time::Frame() && _pages.size() > kMaxPages) {
    // Glyphs point into the pages, so both go together. The next Store finds no page, and MakeRoom
    // resets the shelf position.
    _glyphs.clear();
    for (const Texture& page : _pages) TextureReleases::Add(page);
    _pages.clear();
  }
  // Outlines are rounded to half pixels so that near-equal ones share an entry: 0.05 at size 36
  // gives 3.6, hence 4 steps and a radius of 2.
  const auto steps = std::lround(std::clamp(outline, 0.0F, kMaxOutline) * rasterSize * kOutlineStepsPerPixel);
  const auto [entry, isNew] = _glyphs.try_emplace(std::uint64_t{letter} << 32 | rasterSize << 16 | steps);
  if (isNew) {
    const float radius = static_cast<float>(steps) / kOutlineStepsPerPixel;
    // The margin includes the radius rounded up, which is as far as Grown's stamps write.
    const GlyphBitmap shape =
        Cropped(FontSource::Instance().Rasterise(letter, rasterSize), kMargin + static_cast<int>(std::ceil(radius)));
    if (shape.width > 0) entry->second = Store(steps > 0 ? Grown(shape, radius) : shape, rasterSize);
  }
  return entry->second;
}

GlyphAtlas::Glyph GlyphAtlas::Store(const GlyphBitmap& bitmap, int rasterSize) {
  MakeRoom(bitmap.width, bitmap.height);
  Texture& page = _pages.back();
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      // Only the alpha byte is written: for the page's first texel the index is (0 + 1) * 4 - 1 =
      // 3. The colour bytes keep the 255 from MakeRoom.
      page.pixels[((_y + y) * kPageSize + _x + x + 1) * kChannels - 1] = bitmap.coverage[y * bitmap.width + x];
    }
  }
  ++page.revision;

  const auto share = [&bitmap](int left, int top, int whole) {
    const Vec2 corner{static_cast<float>(left), static_cast<float>(top - bitmap.height)};
    const Vec2 size{static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)};
    return Rect{corner / static_cast<float>(whole), (corner + size) / static_cast<float>(whole)};
  };
  // The page's address stays good because a deque does not move its elements when it grows at the
  // end. Texture rows count from the top but v goes up, hence kPageSize - _y: a letter 40 high in
  // the first shelf spans 984 to 1024 before the division.
  const Glyph glyph{&page, share(bitmap.left, bitmap.top, rasterSize), share(_x, kPageSize - _y, kPageSize)};
  _x += bitmap.width;
  _shelfHeight = std::max(_shelfHeight, bitmap.height);
  return glyph;
}

void GlyphAtlas::MakeRoom(int width, int height) {
  // At _x = 1000 a letter 40 wide would end at 1040, so it opens a new shelf below the tallest
  // letter of this one.
  if (_x + width > kPageSize) {
    _x = 0;
    _y += std::exchange(_shelfHeight, 0);
  }
  if (!_pages.empty() && _y + height <= kPageSize) return;
  _x = _y = _shelfHeight = 0;
  Texture& page = _pages.emplace_back();
  page.width = page.height = kPageSize;
  page.pixels.assign(std::size_t{kPageSize} * kPageSize * kChannels, 255);
  for (std::size_t alpha = kChannels - 1; alpha < page.pixels.size(); alpha += kChannels) page.pixels[alpha] = 0;
}

}  // namespace Korvane::Gushmore
