#pragma once

#include <memory>
#include <vector>

#include "progression/tasks/task.h"

namespace Korvane::Gushmore {

/// The levels of one task type, in order.
class TaskQueue final {
 public:
  explicit TaskQueue(TaskType type) : _type(type) {}

  /// Gives the task this queue's type.
  TaskQueue& AddTask(std::unique_ptr<Task> task);

  TaskType Type() const { return _type; }
  int Count() const { return static_cast<int>(_tasks.size()); }
  /// Counted from 1.
  const Task& GetLevel(int level) const { return *_tasks.at(level - 1); }
  /// The first level that is not both completed and rewarded, or else the last.
  const Task& GetCurrentTask() const;

 private:
  TaskType _type;
  std::vector<std::unique_ptr<const Task>> _tasks;
};

}  // namespace Korvane::Gushmore
