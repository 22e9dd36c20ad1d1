/*
 * Cuts the image's full rectangle down to the filled share, then sets size and position to match.
 */
#include "ui/effects/resize_progress_bar.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(ResizeProgressBar);

void ResizeProgressBar::Declare(Fields& fields) {
  fields("backImage", _backImage)("progressImage", _progressImage)("direction", _direction);
}

void ResizeProgressBar::SetProgress(float progress) {
  Object& image = *_progressImage->GetObject();
  // Measured only once, as later calls would find the image already shortened.
  if (!_full)
    _full = Rect{image.LocalPosition() + image.LocalRect().min, image.LocalPosition() + image.LocalRect().max};

  // At 0.25, a bar 200 wide has 150 empty; Left takes that off the right edge.
  const Vec2 empty = _full->Size() * (1 - Clamp01(progress));
  Rect filled = *_full;
  switch (_direction) {
    case Direction::Left:
      filled.max.x -= empty.x;
      break;
    case Direction::Right:
      filled.min.x += empty.x;
      break;
    case Direction::Top:
      filled.min.y += empty.y;
      break;
    case Direction::Bot:
      filled.max.y -= empty.y;
      break;
  }
  image.SetSize(filled.Size());
  image.SetLocalPosition(filled.At(image.Pivot()));
}

}  // namespace Korvane::Gushmore
