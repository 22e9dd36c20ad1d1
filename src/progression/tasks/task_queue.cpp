/*
 * Appends levels to a queue and scans them in order to find the current one.
 */
#include "progression/tasks/task_queue.h"

namespace Korvane::Gushmore {

TaskQueue& TaskQueue::AddTask(std::unique_ptr<Task> task) {
  // The type has to be set before the vector stores the task as const.
  task->_type = _type;
  _tasks.push_back(std::move(task));
  return *this;
}

const Task& TaskQueue::GetCurrentTask() const {
  for (const auto& task : _tasks) {
    if (task->IsActive() || !task->IsRewardTaken()) return *task;
  }
  return GetLevel(Count());
}

}  // namespace Korvane::Gushmore
