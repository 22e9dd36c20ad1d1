#pragma once

#include "ui/buttons/touch_feedback.h"

namespace Korvane::Gushmore {

/// Shrinks everything below its object while that is pressed.
class ScaleChildrenTouchButton final : public TouchFeedback {
 public:
  ScaleChildrenTouchButton() : TouchFeedback(0.8F) {}

 private:
  std::vector<Ref<Object>> Shrinking() const override;
};

}  // namespace Korvane::Gushmore
