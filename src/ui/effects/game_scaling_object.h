#pragma once

#include "ui/effects/course.h"
#include "ui/effects/progress_game_object.h"

namespace Korvane::Gushmore {

/// Changes its object's scale, straight or by way of a middle one.
class GameScalingObject final : public ProgressGameObject {
 public:
  void Scale(Vec2 start, Vec2 dest, CompleteHandler onComplete);
  void Scale(Vec2 start, Vec2 middle, Vec2 dest, CompleteHandler onComplete);

 private:
  void OnProgressChange(float value) override { Self().SetScale(_course.At(value)); }

  Course _course;
};

}  // namespace Korvane::Gushmore
