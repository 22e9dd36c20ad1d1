#pragma once

#include "progression/tasks/task.h"

namespace Korvane::Gushmore {

/// The goals of the tutorial: tasks of one level, without rewards, outside the task list.
class TutorContainer final {
 public:
  static bool Contains(TaskType type);
  /// Throws `std::out_of_range` for a type that is no goal.
  static const Task& Get(TaskType type);
};

}  // namespace Korvane::Gushmore
