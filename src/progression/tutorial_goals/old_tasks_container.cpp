/*
 * Finds the presentation of a tutorial goal by a linear search of a small constant table and
 * returns a copy of the row.
 */
#include "progression/tutorial_goals/old_tasks_container.h"

#include <algorithm>
#include <iterator>

namespace Korvane::Gushmore {
namespace {

using Product = TaskProductType;
using View = TaskViewType;

// `NONE` has a row of its own, so asking for it gives a filled optional, not an empty one. The
// count is above 0 only in the `PROGRESS` row, where it is 200.
constexpr OldTask kTasks[] = {
    {TaskType::NONE, View::NONE, Product::NONE, "", 0},
    {TaskType::COLLECT_10_OIL, View::TEXT, Product::OIL, "COLLECT_10_OIL", 0},
    {TaskType::SELL_10_OIL, View::TEXT, Product::OIL, "SELL_10_OIL", 0},
    {TaskType::BUY_BARREL, View::TEXT, Product::BARREL, "BUY_BARREL", 0},
    {TaskType::COLLECT_200_MONEY, View::PROGRESS, Product::MONEY, "", 200},
    {TaskType::UPGRADE_PUMP, View::TEXT, Product::MONEY, "UPGRADE_PUMP", 0},
    {TaskType::EARN_MONEY, View::TEXT, Product::NONE, "EARN_MONEY", 0},
    {TaskType::BUY_DESERT, View::TEXT, Product::NONE, "BUY_DESERT", 0},
    {TaskType::PURCHASE_DESERT_OILTRUCK, View::TEXT, Product::NONE, "PURCHASE_DESERT_OILTRUCK", 0},
    {TaskType::RETURN_TO_HOME, View::TEXT, Product::NONE, "RETURN_TO_HOME", 0},
};

}  // namespace

std::optional<OldTask> OldTasksContainer::Get(TaskType type) {
  const auto* task = std::ranges::find(kTasks, type, &OldTask::type);
  // Without a match, `task` points past the last row and must not be dereferenced.
  return task != std::end(kTasks) ? std::optional(*task) : std::nullopt;
}

}  // namespace Korvane::Gushmore
