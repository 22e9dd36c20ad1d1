#pragma once

#include "ui/effects/course.h"
#include "ui/effects/progress_game_object.h"

namespace Korvane::Gushmore {

/// Moves its object along a line or a curve, in world units.
class GameMovingObject final : public ProgressGameObject {
 public:
  void Move(Vec2 start, Vec2 dest, CompleteHandler onComplete);
  void Move(Vec2 start, Vec2 middle, Vec2 dest, CompleteHandler onComplete);
  /// Follows `dest` while that moves.
  void Move(Vec2 start, Vec2 middle, const ObjectRef& dest, CompleteHandler onComplete);

 private:
  void OnProgressChange(float value) override;

  Course _course;
  Ref<Object> _destObject;
};

}  // namespace Korvane::Gushmore
