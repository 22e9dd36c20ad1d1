#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace Korvane::Gushmore {

/// A text that is on the screen.
struct VisibleText {
  std::string text;
  std::string path;
  /// Empty unless the label is bound to one.
  std::string term;
  Rect rect;
  bool overflows = false;
};

/// Something that a finger can work right now.
struct ReachableControl {
  std::string path;
  std::vector<std::string> components;
  Rect rect;
  /// A point at which a finger reaches it.
  Vec2 at;
};

/// Describes the screen to tools and tests, bottom first. Rectangles and points are pixels from the top left.
class Inspector {
 public:
  static std::vector<VisibleText> Texts();
  static std::vector<ReachableControl> Controls();
  /// The object's collider, or else its rectangle, or else its sprite.
  static Rect PixelRect(const Object& object);
};

}  // namespace Korvane::Gushmore
