#pragma once

#include <optional>

#include "engine/widgets/image.h"

namespace Korvane::Gushmore {

/// A bar that fills by resizing its image; the side named by `direction` stays put.
class ResizeProgressBar final : public Component {
 public:
  GUSHMORE_NESTED_ENUM(Direction, Left, Right, Top, Bot)

  void Declare(Fields& fields) override;

  void SetProgress(float progress);
  Ref<Image> BackImage() const { return _backImage; }
  Ref<Image> ProgressImage() const { return _progressImage; }

 private:
  Ref<Image> _backImage;
  Ref<Image> _progressImage;
  Direction _direction = Direction::Left;
  /// The image as the content has it, in its parent's units.
  std::optional<Rect> _full;
};

}  // namespace Korvane::Gushmore
