#pragma once

namespace Korvane::Gushmore {

class Text;

/// Measures of the screen and of texts.
class ViewUtils final {
 public:
  /// In world units: 6.4, or more on a tall screen.
  static float ScreenHalfHeight();
  /// In canvas units: 1280, or more on a tall screen.
  static float CanvasHeight();
  /// The width of a one-line text at the size that it is shown in, in its own units.
  static float GetOneLineTextWidth(const Text& text);
};

}  // namespace Korvane::Gushmore
