#pragma once

#include <vector>

#include "progression/tasks/task_queue.h"

namespace Korvane::Gushmore {

/// The catalogue of the task list.
class TasksContainer final {
 public:
  /// The current level of this task. Both throw `std::out_of_range` for `NONE` and the tutorial's goals.
  static const Task& Get(TaskType type) { return GetQueue(type).GetCurrentTask(); }
  static const TaskQueue& GetQueue(TaskType type);

  static const std::vector<TaskQueue>& GetAll();
  /// The current level of every task, in the catalogue's order.
  static std::vector<Ref<const Task>> GetCurrentTasksList();
};

}  // namespace Korvane::Gushmore
