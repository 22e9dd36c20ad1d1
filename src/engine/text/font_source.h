#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace Korvane::Gushmore {

/// The shape of a letter, in pixels.
struct GlyphBitmap {
  int width = 0;
  int height = 0;
  /// From the pen on the baseline to the bitmap's top left corner; y is up.
  int left = 0;
  int top = 0;
  /// Row by row from the top.
  std::vector<std::uint8_t> coverage;
};

/// The game's font, supplied by the platform. Measures are fractions of the font size.
class FontSource {
 public:
  virtual ~FontSource() = default;

  virtual float Advance(char32_t letter) = 0;
  virtual float Kerning(char32_t previous, char32_t letter) = 0;
  virtual float CapitalHeight() = 0;
  virtual GlyphBitmap Rasterise(char32_t letter, int pixelSize) = 0;

  /// Opened on first use and kept for the process.
  static FontSource& Instance();
  static bool Install(std::unique_ptr<FontSource> (*open)());
};

}  // namespace Korvane::Gushmore
