/*
 * Builds the tutorial's goals on first use, as a map from goal type to a queue with one task, and
 * answers lookups from that map.
 */
#include "progression/tutorial_goals/tutor_container.h"

#include <map>
#include <memory>
#include <utility>

#include "progression/tasks/task_builder.h"
#include "progression/tasks/task_queue.h"

namespace Korvane::Gushmore {
namespace {

std::map<TaskType, TaskQueue> BuildGoals() {
  using enum TaskType;
  using Product = TaskProductType;
  std::map<TaskType, TaskQueue> goals;
  // The queue is created only for a type that is new to the map. A second task for the same type
  // would join the existing queue.
  const auto add = [&goals](TaskType type, std::unique_ptr<Task> task) {
    goals.try_emplace(type, type).first->second.AddTask(std::move(task));
  };
  const auto oneAction = [](Product product) { return OneActionTaskBuilder().SetProductType(product).Build(); };
  const auto collecting = [](Product product, int target) {
    return CollectingTaskBuilder().SetProductType(product).SetFinishCount(target).Build();
  };

  add(COLLECT_10_OIL, collecting(Product::OIL, 10));
  add(SELL_10_OIL, oneAction(Product::OIL));
  add(BUY_BARREL, oneAction(Product::BARREL));
  add(COLLECT_20_OIL, collecting(Product::OIL, 20));
  add(SELL_20_OIL, oneAction(Product::OIL));
  add(UPGRADE_PUMP, oneAction(Product::PUMP_BASIC));
  add(EARN_MONEY, oneAction(Product::NONE));
  add(BUY_DESERT, collecting(Product::MONEY, 150));
  add(BUY_DESERT_ENABLE, oneAction(Product::NONE));
  // The notice controller takes one off the upgrade count before reporting it, so this target of 1
  // is met at a count of 2.
  add(BUY_PUMP_UPGRADES, collecting(Product::PUMP_BASIC, 1));
  add(GO_TO_MAP, oneAction(Product::NONE));
  add(PURCHASE_DESERT_OILTRUCK, oneAction(Product::NONE));
  add(RETURN_TO_HOME, oneAction(Product::NONE));
  return goals;
}

const std::map<TaskType, TaskQueue>& Goals() {
  // Built once and never changed afterwards. Notices carry a pointer to a task in here, so the map
  // has to outlive them.
  static const std::map<TaskType, TaskQueue> kGoals = BuildGoals();
  return kGoals;
}

}  // namespace

bool TutorContainer::Contains(TaskType type) { return Goals().contains(type); }

const Task& TutorContainer::Get(TaskType type) { return Goals().at(type).GetCurrentTask(); }

}  // namespace Korvane::Gushmore
