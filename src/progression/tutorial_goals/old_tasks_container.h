#pragma once

#include <optional>

#include "progression/tasks/task_product_type.h"
#include "progression/tasks/task_type.h"

namespace Korvane::Gushmore {

enum class TaskViewType { NONE, TEXT, PROGRESS };

/// A tutorial goal as the task button presents it.
struct OldTask {
  TaskType type;
  TaskViewType viewType;
  TaskProductType productType;
  /// The term of its description; empty for none.
  const char* taskKey;
  int taskProductsValue;
};

/// The goals that the task button knows.
class OldTasksContainer final {
 public:
  static std::optional<OldTask> Get(TaskType type);
};

}  // namespace Korvane::Gushmore
