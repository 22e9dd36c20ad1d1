#pragma once

#include "engine/base/geometry.h"

namespace Korvane::Gushmore {

/// The one space: origin at the screen's centre, y up, 7.2 units across and 12.8 to 16 high.
class Screen {
 public:
  static constexpr float kWorldWidth = 7.2F;
  static constexpr float kMinWorldHeight = 12.8F;
  static constexpr float kMaxWorldHeight = 16.0F;
  /// A canvas unit, and a pixel of the art, in world units.
  static constexpr float kCanvasScale = 0.01F;

  /// The size of the area that the game is drawn in; the platform letterboxes it to a ratio that fits.
  static void SetPixelSize(Vec2 size);
  static Vec2 PixelSize();
  static float PixelsPerUnit() { return PixelSize().x / kWorldWidth; }
  static Rect WorldRect();

  /// Pixels count from the top left, as in a screenshot.
  static Vec2 ToWorld(Vec2 pixel);
  static Vec2 ToPixel(Vec2 world);
};

}  // namespace Korvane::Gushmore
