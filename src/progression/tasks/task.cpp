/*
 * Reads and writes a task's state through `TaskUtils`, keyed by type and level. The task object
 * itself does not change, which is why even the setters are const.
 */
#include "progression/tasks/task.h"

#include "progression/tasks/task_utils.h"

namespace Korvane::Gushmore {

bool Task::IsActive() const { return !TaskUtils::IsCompleted(_type, _level); }

void Task::SetActive(bool isActive) const { TaskUtils::SetCompleted(_type, _level, !isActive); }

bool Task::IsRewardTaken() const { return TaskUtils::IsRewardTaken(_type, _level); }

void Task::ResetProgress() const {
  TaskUtils::SetCompleted(_type, _level, false);
  TaskUtils::SetRewardTaken(_type, _level, false);
  TaskUtils::SetTaskProgress(_type, 0, _level);
}

float CollectingTask::GetProgress() const {
  // Converted before dividing, so 50 of 200 gives 0.25 and not 0.
  return static_cast<float>(TaskUtils::GetTaskProgress(Type(), Level())) / static_cast<float>(_finishCount);
}

}  // namespace Korvane::Gushmore
