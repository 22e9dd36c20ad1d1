#pragma once

#include <cmath>
#include <string>

#include "engine/base/geometry.h"

namespace Korvane::Gushmore {

/// Colour markup for texts.
class ColoredText final {
 public:
  /// The colour's alpha is left out.
  static std::string WrapInColor(Color color, const std::string& message) {
    constexpr const char* kDigits = "0123456789ABCDEF";
    std::string hex;
    for (const float channel : {color.r, color.g, color.b}) {
      const long byte = std::lround(Clamp01(channel) * 255);
      hex += {kDigits[byte / 16], kDigits[byte % 16]};
    }
    return "<color=#" + hex + ">" + message + "</color>";
  }
};

}  // namespace Korvane::Gushmore
