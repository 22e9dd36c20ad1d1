#pragma once

#include "ui/buttons/touch_feedback.h"

namespace Korvane::Gushmore {

/// Shrinks its object while it is pressed.
class ScaleTouchButton final : public TouchFeedback {
 public:
  ScaleTouchButton() : TouchFeedback(0.9F) {}

 private:
  std::vector<Ref<Object>> Shrinking() const override { return {GetObject()}; }
};

}  // namespace Korvane::Gushmore
