/*
 * Measures the present state of the game for the tasks that follow one, and writes that value over
 * the saved progress of the task's current level. `Measure` answers some types itself and leaves
 * the rest to a search of the location table. A type without a value comes back as an empty
 * optional, and its saved progress stays untouched.
 */
#include "progression/tasks/task_refresher.h"

#include "core/boot/context.h"
#include "core/wallet/counter_manager.h"
#include "engine/base/numbers.h"
#include "extraction/containers/container_utils.h"
#include "extraction/machines/machine_utils.h"
#include "extraction/passive/passive_extraction_utils.h"
#include "locations/city/city_balance.h"
#include "locations/table/location_utils.h"
#include "progression/forge/forge_utils.h"
#include "progression/research/research_utils.h"
#include "progression/tasks/location_tasks.h"
#include "progression/tasks/task_utils.h"
#include "progression/tasks/tasks_container.h"

namespace Korvane::Gushmore {
namespace {

std::optional<std::int64_t> MeasureLocation(TaskType type) {
  for (const LocationTasks& row : kLocationTasks) {
    // An opening task has the value 1 or 0, while the passive task of the same row has the
    // location's extraction as its value.
    if (row.opening == type) return LocationUtils::IsOpened(row.location) ? 1 : 0;
    if (row.passive == type) return PassiveExtractionUtils::GetPassiveLocationExtraction(row.location);
  }
  return std::nullopt;
}

}  // namespace

void TaskRefresher::RefreshTasks() {
  for (const TaskType type : EnumValues<TaskType>()) RefreshTask(type);
}

void TaskRefresher::RefreshTask(TaskType type) {
  const std::optional<std::int64_t> value = Measure(type);
  // This return has to come before `Get`, which throws for types outside the catalogue:
  // `RefreshTasks` passes the values of the whole enum, `NONE` among them.
  if (!value) return;
  const Task& task = TasksContainer::Get(type);
  // Only the current level receives the value. With an oil counter of 6,000,000 and level 1
  // (target 1,000,000) unrewarded, level 1 stores 6,000,000 and is completed; level 2 gets its
  // value from a refresh after that reward is taken.
  TaskUtils::SetTaskProgress(type, *value, task.Level());
  TaskUtils::CheckIfCompleted(task, *value);
}

std::optional<std::int64_t> TaskRefresher::Measure(TaskType type) {
  using enum TaskType;
  switch (type) {
    // Answered before the table search, so a location row with `NONE` in a column cannot match it.
    case NONE:
      return std::nullopt;
    case TASK_COLLECT_X_OIL:
      return Saturate(Context::Wallet().GetCounterValue(CounterType::OIL));
    case TASK_COLLECT_X_MONEY:
      return Saturate(Context::Wallet().GetCounterValue(CounterType::MONEY));
    case TASK_REACH_X_HAND_EXTRACTION_VALUE:
      return Saturate(MachineUtils::GetMachineExtraction());
    case TASK_REACH_X_AUTO_EXTRACTION_VALUE:
      return PassiveExtractionUtils::GetPassiveExtraction();
    case TASK_UPGRADE_BARREL:
      return ContainerUtils::GetContainerVolume(ContainerType::HOME);
    case TASK_COMPLETE_X_RESEARCH:
      return ResearchUtils::GetCompletedCount();
    case TASK_COMPLETE_X_FORGINGS:
      return ForgeUtils::GetCompletedCount();
    case TASK_OPEN_CAVE_CITY_LOCATION:
      return LocationUtils::IsOpened(LocationType::CAVE) && LocationUtils::IsOpened(LocationType::BIG_CITY) ? 1 : 0;
    case TASK_UPGRADE_CITY_X_TIMES:
      return CityBalance::GetSavedLevel(CityUpgradeType::City);
    case TASK_UPGRADE_VILLA_X_TIMES:
      return CityBalance::GetSavedLevel(CityUpgradeType::Boat);
    case TASK_UPGRADE_MINING_X_TIMES:
      return CityBalance::GetSavedLevel(CityUpgradeType::Farm);
    default:
      return MeasureLocation(type);
  }
}

}  // namespace Korvane::Gushmore
