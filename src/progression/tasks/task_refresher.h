#pragma once

#include <cstdint>
#include <optional>

#include "progression/tasks/task_type.h"

namespace Korvane::Gushmore {

/// Recomputes the tasks that follow a value of the game, as opposed to counting events. It announces no completion.
class TaskRefresher final {
 public:
  static void RefreshTasks();
  static void RefreshTask(TaskType type);

  /// The value that the task follows; none for a task that counts events.
  static std::optional<std::int64_t> Measure(TaskType type);
};

}  // namespace Korvane::Gushmore
