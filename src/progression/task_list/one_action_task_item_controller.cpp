/*
 * Finishes the row as soon as the task's progress is above 0, without showing any steps between.
 */
#include "progression/task_list/one_action_task_item_controller.h"

#include "progression/tasks/task_utils.h"

namespace Korvane::Gushmore {

void OneActionTaskItemController::SetupProgress() {
  Row().NotCompletedText->SetAlpha(1);
  // A finished task is drawn as such by SetupView.
  if (GetTask().IsActive()) UpdateProgress();
}

void OneActionTaskItemController::UpdateProgress() {
  if (TaskUtils::GetTaskProgress(GetTask().Type(), GetTask().Level()) > 0) SetViewTaskFinished();
}

}  // namespace Korvane::Gushmore
