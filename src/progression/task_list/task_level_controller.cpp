/*
 * Draws a task's level as a row of pips and remembers how many are lit. `SetLevel` repaints them
 * all, while `NextLevel` lights just the one after them, so the two are called in that order.
 */
#include "progression/task_list/task_level_controller.h"

#include "engine/animation/tween.h"

namespace Korvane::Gushmore {
namespace {

constexpr float kPopSeconds = 0.5F;

}  // namespace

GUSHMORE_COMPONENT(TaskLevelController);

void TaskLevelController::Declare(Fields& fields) {
  fields("levelImages", _levelImages)("completeSprite", _completeSprite)("notCompleteSprite", _notCompleteSprite);
}

void TaskLevelController::SetLevel(int level) {
  if (level > std::ssize(_levelImages)) return;
  _currentLevel = level;
  for (int index = 0; index < std::ssize(_levelImages); ++index) {
    _levelImages[index]->SetSprite(index < level ? _completeSprite : _notCompleteSprite);
  }
}

// After `SetLevel(2)` this lights index 2, the third pip. With every pip lit it does nothing,
// which keeps the index in range.
void TaskLevelController::NextLevel() {
  if (_currentLevel == std::ssize(_levelImages)) return;
  const Ref<Image>& pip = _levelImages[_currentLevel++];
  pip->SetSprite(_completeSprite);
  pip->GetObject()->SetScale(2);
  Tween::Scale(pip, 1, kPopSeconds);
}

}  // namespace Korvane::Gushmore
