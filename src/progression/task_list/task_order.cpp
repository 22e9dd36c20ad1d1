/*
 * Sorts tasks by a pair of place and negated progress.
 */
#include "progression/task_list/task_order.h"

#include <algorithm>
#include <utility>

namespace Korvane::Gushmore {
namespace {

// The order of the enumerators is the order of the list, so moving one moves its group.
enum class Place {
  WaitingOneAction,
  WaitingCollecting,
  OpenCollecting,
  OpenOneAction,
  TakenCollecting,
  TakenOneAction
};

std::pair<Place, float> RankOf(const Ref<const Task>& task) {
  const bool collecting = static_cast<bool>(task.As<const CollectingTask>());
  if (task->IsRewardTaken()) return {collecting ? Place::TakenCollecting : Place::TakenOneAction, 0};
  if (!task->IsActive()) return {collecting ? Place::WaitingCollecting : Place::WaitingOneAction, 0};
  // Progress is negated because the sort ascends: 0.8 becomes -0.8 and comes before -0.2.
  return {collecting ? Place::OpenCollecting : Place::OpenOneAction, -task->GetProgress()};
}

}  // namespace

std::vector<Ref<const Task>> SortTasks(std::vector<Ref<const Task>> tasks) {
  // The stable sort keeps equals in their incoming order, so reversing first puts later entries
  // ahead.
  std::ranges::reverse(tasks);
  std::ranges::stable_sort(tasks, {}, RankOf);
  return tasks;
}

}  // namespace Korvane::Gushmore
