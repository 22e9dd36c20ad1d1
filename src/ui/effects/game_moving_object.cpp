/*
 * Places the object on a Course for each value that the base class delivers. Every Move sets
 * course and target before Run, because Run draws the first position at once.
 */
#include "ui/effects/game_moving_object.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(GameMovingObject);

void GameMovingObject::Move(Vec2 start, Vec2 dest, CompleteHandler onComplete) {
  _course = {start, std::nullopt, dest};
  // Without this, an object followed earlier would go on replacing the new end.
  _destObject = nullptr;
  Run(std::move(onComplete));
}

void GameMovingObject::Move(Vec2 start, Vec2 middle, Vec2 dest, CompleteHandler onComplete) {
  _course = {start, middle, dest};
  _destObject = nullptr;
  Run(std::move(onComplete));
}

void GameMovingObject::Move(Vec2 start, Vec2 middle, const ObjectRef& dest, CompleteHandler onComplete) {
  _course = {start, middle, dest->Position()};
  _destObject = dest;
  Run(std::move(onComplete));
}

void GameMovingObject::OnProgressChange(float value) {
  if (_destObject) _course.dest = _destObject->Position();
  Self().SetPosition(_course.At(value));
}

}  // namespace Korvane::Gushmore
