/*
 * Turns game messages into task progress. `kHandlers` ties each message to a function that either
 * adds to a task's count or overwrites it with a current value, and both ways end in
 * `AnnounceIfCompleted`. Recording runs only while the tasks extension is available; until then
 * the component listens for its arrival. `FollowSave` makes that choice again each time the save
 * is replaced.
 */
#include "progression/tasks/task_progress_updater.h"

#include <algorithm>
#include <stdexcept>

#include "casino/wallet/casino_type.h"
#include "core/extensions/game_extension_utils.h"
#include "core/messaging/messenger.h"
#include "engine/base/format.h"
#include "engine/base/numbers.h"
#include "extraction/containers/container_type.h"
#include "extraction/machines/machine_utils.h"
#include "extraction/upgrades/machine_upgrade_utils.h"
#include "locations/city/city_balance.h"
#include "locations/mine/mine_game_tool_type.h"
#include "progression/bonuses/bonuses_utils.h"
#include "progression/tasks/location_tasks.h"
#include "progression/tasks/task_refresher.h"
#include "progression/tasks/task_utils.h"
#include "progression/tasks/tasks_container.h"

namespace Korvane::Gushmore {
namespace {

using enum TaskType;
using Key = MessengerKeys;

// The message reaches `TaskNotice::SetupQueue` through `TaskNoticeUpdater`. It carries no `TIME`,
// so the notice gets the default three seconds.
void AnnounceIfCompleted(const Task& task, std::int64_t progress) {
  if (!TaskUtils::CheckIfCompleted(task, progress)) return;
  Messenger::Broadcast(Key::NOTICE_TASK_COMPLETE,
                       Bundle().Set(Key::TASK, Ref<const Task>(&task)).Set(Key::SHOW, true).Set(Key::COMPLETE, true));
}

// These do nothing for NONE, which is how the lookups below say that there is no task.
void Add(TaskType type, std::int64_t change = 1) {
  if (type == NONE) return;
  const Task& task = TasksContainer::Get(type);
  AnnounceIfCompleted(task, TaskUtils::AppendTaskProgress(type, change, task.Level()));
}

// Overwrites the progress where `Add` accumulates. It suits values that the game already keeps as
// a total, since a repeated message then counts nothing twice.
void Set(TaskType type, std::int64_t value) {
  if (type == NONE) return;
  const Task& task = TasksContainer::Get(type);
  AnnounceIfCompleted(task, TaskUtils::SetTaskProgress(type, value, task.Level()));
}

// A task without a measurement is set to 0. The measuring happens before `Set` can turn `NONE`
// away, so `Measure` is also called with `NONE`, for example for the jungle's passive task.
void Remeasure(TaskType type) { Set(type, TaskRefresher::Measure(type).value_or(0)); }

LocationTasks TasksOf(LocationType location) {
  const auto* row = std::ranges::find(kLocationTasks, location, &LocationTasks::location);
  // A location that is missing from the table gets a row without tasks, so callers can use the
  // result unchecked.
  return row != kLocationTasks.end() ? *row : LocationTasks{location, NONE, NONE};
}

struct ToolTasks {
  TaskType creation;
  TaskType use;
};

ToolTasks TasksOf(MineGameToolType tool) {
  switch (tool) {
    case MineGameToolType::PICK:
      return {TASK_CREATE_X_PICKS, TASK_USE_X_PICKS};
    case MineGameToolType::DYNAMITE:
      return {TASK_CREATE_X_SMALL_DYNAMITES, TASK_USE_X_SMALL_DYNAMITES};
    case MineGameToolType::DYNAMITE_BIG:
      return {TASK_CREATE_X_BIG_DYNAMITES, TASK_USE_X_BIG_DYNAMITES};
    default:
      return {NONE, NONE};
  }
}

TaskType TaskOf(MachineType pump) {
  switch (pump) {
    case MachineType::NORMAL:
      return TASK_TAKE_OIL_PUMP_STANDART;
    case MachineType::ZOMBIE:
      return TASK_TAKE_OIL_PUMP_ZOMBIE;
    case MachineType::GIRL:
      return TASK_TAKE_OIL_PUMP_GIRL;
    case MachineType::ACCELEROMETER:
      return TASK_TAKE_OIL_PUMP_ACCELEROMETR;
    case MachineType::CLICK:
      return TASK_TAKE_OIL_PUMP_CLICK;
    case MachineType::BLACK:
      return TASK_TAKE_OIL_PUMP_BLACK;
    default:
      return NONE;
  }
}

TaskType TaskOf(CasinoType wonGame) {
  switch (wonGame) {
    case CasinoType::Bugs:
      return TASK_WIN_BUGS_GAME_X_TIMES;
    case CasinoType::Slots:
      return TASK_WIN_SLOTS_GAME_X_TIMES;
    case CasinoType::Roulette:
      return TASK_WIN_ROULETTE_GAME_X_TIMES;
    default:
      return NONE;
  }
}

// The task is a template argument so that each instance is a plain function that fits
// `Handler::update`.
template <TaskType kType>
void Count(const Bundle&) {
  Add(kType);
}

void UpdateMoneyTasks(const Bundle& bundle) {
  const std::int64_t change = Saturate(bundle.Get<double>(Key::CHANGE_VALUE));
  // Spending must not undo what was collected: after +100 and -30 the task still stands at 100.
  if (change > 0) Add(TASK_COLLECT_X_MONEY, change);
}

void UpdateOilTasks(const Bundle& bundle) { Add(TASK_COLLECT_X_OIL, Saturate(bundle.Get<double>(Key::CHANGE_VALUE))); }

void UpdateOpenLocationTasks(const Bundle& bundle) {
  // The message reports a change of state in either direction, and only an opening counts.
  if (!bundle.Get<bool>(Key::UPDATED_VALUE)) return;
  const auto location = bundle.Get<LocationType>(Key::CHANGED_ITEM);
  Add(TasksOf(location).opening);
  // These two locations share a further task. It is measured afresh, while each location's own
  // opening task is counted up.
  if (location == LocationType::CAVE || location == LocationType::BIG_CITY) Remeasure(TASK_OPEN_CAVE_CITY_LOCATION);
}

void UpdateExtractionValueTasks(const Bundle&) {
  // Once the level is completed there is nothing left to record, and the calculation is skipped.
  if (!TasksContainer::Get(TASK_REACH_X_HAND_EXTRACTION_VALUE).IsActive()) return;
  double extraction = MachineUtils::GetMachineExtraction(MachineUpgradeUtils::GetPurchasesCount());
  const Bonuses multiplier = BonusesUtils::GetCurrentMultiplier();
  // Takes a temporary X2 or X3 out of the value, so that a bonus does not help to reach the
  // target. With a divisor of 3, an extraction of 300 is recorded as 100.
  if (multiplier == Bonuses::X2 || multiplier == Bonuses::X3) extraction /= BonusesUtils::GetCurrentMultiplierInt();
  Set(TASK_REACH_X_HAND_EXTRACTION_VALUE, Saturate(extraction));
}

void UpdateContainerCollectingTasks(const Bundle& bundle) {
  // Other containers do not count. One collection from home advances two tasks, one by the amount
  // and one by a single step.
  if (bundle.Get<ContainerType>(Key::CHANGED_ITEM) != ContainerType::HOME) return;
  Add(TASK_TAKE_CONTAINER_PROGRESS, bundle.Get<std::int64_t>(Key::AMOUNT));
  Add(TASK_TAKE_OIL_BARREL_X_TIMES);
}

void UpdateMineToolCreatedTasks(const Bundle& bundle) {
  const auto tool = bundle.Get<MineGameToolType>(Key::CHANGED_ITEM);
  const TaskType task = TasksOf(tool).creation;
  // Without this check `Add` would silently ignore a tool that has no creation task. The usage
  // handler below does accept such a tool.
  if (task == NONE) throw std::out_of_range(Concat("No plant makes the tool ", tool));
  Add(task);
}

void UpdateMineToolCountChangedTasks(const Bundle& bundle) {
  // The message gives the change in stock, so using three arrives as -3 and becomes 3, while gains
  // turn negative and are skipped. The saturating subtraction covers the lowest 64-bit value,
  // which has no positive counterpart.
  const std::int64_t used = SaturatingSubtract(0, bundle.Get<std::int64_t>(Key::CHANGE_VALUE));
  if (used > 0) Add(TasksOf(bundle.Get<MineGameToolType>(Key::CHANGED_ITEM)).use, used);
}

void UpdateLocationUpgradeTasks(const Bundle&) {
  Remeasure(TASK_REACH_X_AUTO_EXTRACTION_VALUE);
  Remeasure(TASK_UPGRADE_BARREL);
}

void UpdateCasinoTasks(const Bundle& bundle) {
  Add(TASK_PLAY_IN_CASINO_X_TIMES);
  // A lost round counts as played only. A win in a game without a task of its own yields `NONE`
  // and adds nothing more.
  if (bundle.Get<bool>(Key::RESULT)) Add(TaskOf(bundle.Get<CasinoType>(Key::CASINO_GAME_TYPE)));
}

void UpdatePumpsTasks(const Bundle& bundle) {
  Add(TaskOf(bundle.Get<MachineType>(Key::TYPE)));
  // Counts every pump, including types for which `TaskOf` returns `NONE`.
  Add(TASK_TAKE_OIL_PUMP);
}

void UpdateLocationPassiveExtractionTasks(const Bundle& bundle) {
  Remeasure(TasksOf(bundle.Get<LocationType>(Key::CHANGED_ITEM)).passive);
}

void UpdateCityUpgradedTasks(const Bundle&) { Set(TASK_UPGRADE_CITY_X_TIMES, CityBalance::CityUpgradeLevel()); }
void UpdateVillaUpgradedTasks(const Bundle&) { Set(TASK_UPGRADE_VILLA_X_TIMES, CityBalance::BoatUpgradeLevel()); }
void UpdateFarmUpgradedTasks(const Bundle&) { Set(TASK_UPGRADE_MINING_X_TIMES, CityBalance::FarmUpgradeLevel()); }

// Ties a message to its function. A new message needs just a row in the table below, where one
// function may serve several messages, as the three tool counts do.
struct Handler {
  Key message;
  void (*update)(const Bundle&);
};

// clang-format off
constexpr Handler kHandlers[] = {
  {Key::MONEY_CHANGED,                  UpdateMoneyTasks},
  {Key::PRODUCTS_CHANGED,               UpdateOilTasks},
  {Key::LOCATION_OPEN_STATE_CHANGED,    UpdateOpenLocationTasks},
  {Key::MACHINE_UPGRADE_COUNT_CHANGED,  UpdateExtractionValueTasks},
  {Key::CONTAINER_COLLECTING,           UpdateContainerCollectingTasks},
  {Key::MINE_TOOL_CREATED,              UpdateMineToolCreatedTasks},
  {Key::CONTRACT_SIGNED,                Count<TASK_SIGN_CONTRACT_X_TIMES>},
  {Key::LOCATION_UPGRADE_COUNT_CHANGED, UpdateLocationUpgradeTasks},
  {Key::RESEARCH_COMPLETED,             Count<TASK_COMPLETE_X_RESEARCH>},
  {Key::CASINO_GAME_PLAYED,             UpdateCasinoTasks},
  {Key::PICKS_COUNT_CHANGED,            UpdateMineToolCountChangedTasks},
  {Key::DYNAMITES_SMALL_COUNT_CHANGED,  UpdateMineToolCountChangedTasks},
  {Key::DYNAMITES_BIG_COUNT_CHANGED,    UpdateMineToolCountChangedTasks},
  {Key::TASK_PUMP_USAGE,                UpdatePumpsTasks},
  {Key::COMBO,                          Count<TASK_COMBO_FINISHED>},
  {Key::BANK_SELLS_COUNT_CHANGED,       Count<TASK_BANK_SELL>},
  {Key::CHEST_OPEN,                     Count<TASK_OPEN_CHEST>},
  {Key::GOOD_RATE_SELL_OIL,             Count<TASK_GOOD_SELL_OIL>},
  {Key::PASSIVE_EXTRACTION_LOCATION,    UpdateLocationPassiveExtractionTasks},
  {Key::CITY_UPGRADED,                  UpdateCityUpgradedTasks},
  {Key::VILLA_UPGRADED,                 UpdateVillaUpgradedTasks},
  {Key::FARM_UPGRADED,                  UpdateFarmUpgradedTasks},
  {Key::FORGE_CREATION_COMPLETED,       Count<TASK_COMPLETE_X_FORGINGS>},
};
// clang-format on

}  // namespace

GUSHMORE_COMPONENT(TaskProgressUpdater);

void TaskProgressUpdater::Setup() {
  // This subscription is separate from the messenger's, so it survives the `RemoveListeners` calls
  // below and `OnDisable` has to remove it by itself.
  Context::OnSaveReplaced().Add(this, &TaskProgressUpdater::FollowSave);
  FollowSave();
  OnComplete();
}

void TaskProgressUpdater::OnDisable() {
  Context::OnSaveReplaced().RemoveAll(this);
  Messenger::RemoveListeners(this);
}

void TaskProgressUpdater::FollowSave() {
  if (Context::Features().IsAvailable(GameExtensionType::EXTENSION_TASKS)) {
    StartRecording();
    return;
  }
  // The previous save may have had the extension, and its recording must not go on for a save that
  // lacks it.
  Messenger::RemoveListeners(this);
  Messenger::AddListener(Key::GAME_EXTENSIONS_CHANGED, this, [this](const Bundle& bundle) {
    const bool isTaskList = bundle.Get<GameExtensionType>(Key::EXTENSION) == GameExtensionType::EXTENSION_TASKS;
    // Messages about other extensions, or about this one being switched off, leave the component
    // waiting.
    if (isTaskList && bundle.Get<bool>(Key::STATE)) StartRecording();
  });
}

void TaskProgressUpdater::StartRecording() {
  // Drops the listener that waited for the extension, and any handlers from an earlier save.
  // Attaching the table twice would count each event twice.
  Messenger::RemoveListeners(this);
  // Brings the tasks up to date before the handlers start to add to them.
  TaskRefresher::RefreshTasks();
  for (const Handler& handler : kHandlers) Messenger::AddListener(handler.message, this, handler.update);
}

}  // namespace Korvane::Gushmore
