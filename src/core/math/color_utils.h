/*
 * Unpacks a 32-bit number into four float channels, highest byte first.
 */
#pragma once

#include <cstdint>

#include "engine/base/geometry.h"

namespace Korvane::Gushmore {

/// Colours from packed numbers.
class ColorUtils final {
 public:
  /// From 0xRRGGBBAA.
  static constexpr Color CreateColor(std::uint32_t color) {
    // Maps a byte to the range 0 to 1: 0xFF8000FF gives 1, about 0.502, 0 and 1.
    const auto channel = [color](int shift) { return static_cast<float>((color >> shift) & 0xFFU) / 255; };
    return {channel(24), channel(16), channel(8), channel(0)};
  }
};

}  // namespace Korvane::Gushmore
