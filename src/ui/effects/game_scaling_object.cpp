/*
 * Runs the object's scale along a Course, which is set before Run because Run applies the first
 * scale at once.
 */
#include "ui/effects/game_scaling_object.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(GameScalingObject);

void GameScalingObject::Scale(Vec2 start, Vec2 dest, CompleteHandler onComplete) {
  _course = {start, std::nullopt, dest};
  Run(std::move(onComplete));
}

void GameScalingObject::Scale(Vec2 start, Vec2 middle, Vec2 dest, CompleteHandler onComplete) {
  _course = {start, middle, dest};
  Run(std::move(onComplete));
}

}  // namespace Korvane::Gushmore
