#pragma once

#include <vector>

#include "progression/tasks/task.h"

namespace Korvane::Gushmore {

/// The order of the task list: waiting rewards, then open tasks with the nearest to their target first, then what is
/// done with. Among equals the later entry of `tasks` comes first.
std::vector<Ref<const Task>> SortTasks(std::vector<Ref<const Task>> tasks);

}  // namespace Korvane::Gushmore
