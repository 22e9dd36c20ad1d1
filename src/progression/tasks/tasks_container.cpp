/*
 * Holds the task catalogue as two constant tables and turns them into queues on first use. A row
 * of the first table becomes a queue with one level, a row of the second a queue with three levels
 * numbered from 1. Lookups by type and the list of current tasks both read the one static vector
 * behind `GetAll`, so the references they hand out stay valid until the program's static objects
 * are destroyed. The set of queues is fixed after building, while the current level is worked out
 * anew on each request.
 */
#include "progression/tasks/tasks_container.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "progression/tasks/task_builder.h"

namespace Korvane::Gushmore {
namespace {

using enum PrizeType;
using Icon = TaskProductType;

// A task that is done by a single action, which in this table is opening a location. It has no
// target and no level number, so `BuildQueues` gives the builder neither of them.
struct OneActionRow {
  TaskType type;
  Icon icon;
  // The amount comes first and the prize second, so {30, Ruby} grants 30 of `Ruby`. Money amounts
  // go up to 50,000,000,000 in the tables, which is beyond a 32-bit integer.
  TaskReward reward;
  TaskReward vipReward;
};

// One level of a collecting task. Its level number is not stored but follows from its place in the
// row, and saved state is keyed by that number. Swapping the first two money levels would
// therefore leave a player's saved level 1 state in place but measure it against 5,000,000 instead
// of 50,000.
struct LevelRow {
  // Handed to the builder as the finish count, the number that the level's progress is held
  // against.
  std::int64_t target;
  TaskReward reward;
  TaskReward vipReward;
};

struct CollectingRow {
  TaskType type;
  Icon icon;
  // The size is fixed at three. A row written with only two levels would still compile, and its
  // third would have a target of 0, which `BuildQueues` would add like a real level. A fourth
  // level needs a larger size here and a fourth entry in the existing rows.
  LevelRow levels[3];
};

// clang-format off
constexpr OneActionRow kOneActionTasks[] = {
  {TaskType::TASK_OPEN_BIG_CITY_LOCATION, Icon::LOCATION_CITY, {30, Ruby}, {10, Diamond}},
  {TaskType::TASK_OPEN_SEA_LOCATION, Icon::LOCATION_SEA, {1, CaseGold}, {13, Diamond}},
  {TaskType::TASK_OPEN_SIBERIA_LOCATION, Icon::LOCATION_SIBERIA, {10, Ticket}, {1, CaseGold}},
  {TaskType::TASK_OPEN_WAR_LOCATION, Icon::LOCATION_WAR, {20, SilverTokens}, {800, Ruby}},
  {TaskType::TASK_OPEN_UNDERWATER_LOCATION, Icon::LOCATION_UNDERWATER, {500, Microcircuit}, {20, Diamond}},
  {TaskType::TASK_OPEN_MOON_LOCATION, Icon::LOCATION_MOON, {1'000'000'000, Money}, {50'000'000'000, Money}},
  {TaskType::TASK_OPEN_ASTEROID_LOCATION, Icon::LOCATION_ASTEROID, {200, Ruby}, {15, BigDynamites}},
  {TaskType::TASK_OPEN_MINE_LOCATION, Icon::LOCATION_CAVE, {1500, Microcircuit}, {3, BigDynamites}},
  {TaskType::TASK_OPEN_MARS_LOCATION, Icon::LOCATION_MARS, {10, Ticket}, {1, CaseBrilliant}},
  {TaskType::TASK_OPEN_JUNGLE_LOCATION, Icon::LOCATION_JUNGLE, {10, SilverTokens}, {500, Ruby}},
  {TaskType::TASK_OPEN_CAVE_CITY_LOCATION, Icon::LOCATION_CAVE, {1, CaseBronze}, {30, Diamond}},
};

// The unit of a target depends on what feeds the task. For types that `TaskRefresher` measures, it
// is a value of the game as it stands: 5,000,000 for level 2 of `TASK_COLLECT_X_MONEY` is compared
// with the whole money counter, including what counted for level 1. For types that it does not
// measure, progress is a sum of events saved under the key of the level. A target changed here
// applies to existing saves too, but a level already flagged as completed keeps its flag.
constexpr CollectingRow kCollectingTasks[] = {
  {TaskType::TASK_COLLECT_X_MONEY, Icon::MONEY, {
    {50'000, {10, SilverTokens}, {5, BigDynamites}},
    {5'000'000, {5, SmallDynamites}, {250, Ruby}},
    {50'000'000, {3000, Microcircuit}, {1, CaseBrilliant}}}},
  {TaskType::TASK_REACH_X_HAND_EXTRACTION_VALUE, Icon::OIL_EXTRACTION, {
    {1000, {100, Microcircuit}, {25'000'000, Money}},
    {10'000, {10, Picks}, {1, CaseGold}},
    {100'000, {1, CaseGold}, {400, Ruby}}}},
  {TaskType::TASK_COLLECT_X_OIL, Icon::OIL, {
    {1'000'000, {10, SilverTokens}, {20, Picks}},
    {5'000'000, {1000, Microcircuit}, {15, SmallDynamites}},
    {10'000'000, {1, CaseSilver}, {20'000'000'000, Money}}}},
  {TaskType::TASK_TAKE_OIL_BARREL_X_TIMES, Icon::BARREL, {
    {300, {1, CaseBronze}, {2'000'000'000, Money}},
    {5000, {100'000'000, Money}, {15, BigDynamites}},
    {10'000, {1, CaseGold}, {20, Diamond}}}},
  {TaskType::TASK_TAKE_CONTAINER_PROGRESS, Icon::BARREL, {
    {10'000, {1'000'000, Money}, {1, CaseGold}},
    {1'000'000, {50, Ruby}, {20, Diamond}},
    {10'000'000, {1, CaseBronze}, {1, CaseGold}}}},
  {TaskType::TASK_UPGRADE_BARREL, Icon::UPGRADE, {
    {100'000, {500, Microcircuit}, {100, Ruby}},
    {1'000'000, {10, Ticket}, {1, CaseBrilliant}},
    {2'500'000, {1500, Microcircuit}, {30, BigDynamites}}}},
  {TaskType::TASK_USE_X_PICKS, Icon::KIRKA, {
    {10, {1, CaseSilver}, {10'000'000'000, Money}},
    {50, {50'000'000, Money}, {10, Diamond}},
    {100, {2000, Microcircuit}, {20, Diamond}}}},
  {TaskType::TASK_USE_X_SMALL_DYNAMITES, Icon::TNT_SMALL, {
    {10, {5, Ticket}, {20, SmallDynamites}},
    {50, {1, BigDynamites}, {10, Diamond}},
    {100, {1, CaseGold}, {1, CaseBrilliant}}}},
  {TaskType::TASK_USE_X_BIG_DYNAMITES, Icon::TNT_BIG, {
    {10, {10, SilverTokens}, {10'000'000, Money}},
    {50, {5, SmallDynamites}, {1, CaseBrilliant}},
    {100, {1, CaseSilver}, {500, Ruby}}}},
  {TaskType::TASK_CREATE_X_PICKS, Icon::KIRKA, {
    {25, {500, Microcircuit}, {1, CaseGold}},
    {75, {50'000'000, Money}, {35, SmallDynamites}},
    {100, {500, SilverTokens}, {1, CaseGold}}}},
  {TaskType::TASK_CREATE_X_SMALL_DYNAMITES, Icon::TNT_SMALL, {
    {25, {20'000'000, Money}, {100, Ruby}},
    {75, {1, CaseBronze}, {1, CaseBrilliant}},
    {1000, {1, CaseGold}, {20'000'000'000, Money}}}},
  {TaskType::TASK_CREATE_X_BIG_DYNAMITES, Icon::TNT_BIG, {
    {25, {20, Ruby}, {15, BigDynamites}},
    {100, {10, Ticket}, {250, Ruby}},
    {100, {1, CaseSilver}, {30, BigDynamites}}}},
  {TaskType::TASK_SIGN_CONTRACT_X_TIMES, Icon::CONTRACT, {
    {10, {200, Microcircuit}, {100, Ruby}},
    {200, {10, Picks}, {20, BigDynamites}},
    {1000, {5000, Microcircuit}, {1, CaseGold}}}},
  {TaskType::TASK_REACH_X_AUTO_EXTRACTION_VALUE, Icon::AUTO, {
    {5000, {20'000'000, Money}, {1, CaseGold}},
    {100'000, {150, Ruby}, {30, Diamond}},
    {330'000, {1, CaseGold}, {20'000'000'000, Money}}}},
  {TaskType::TASK_COMPLETE_X_RESEARCH, Icon::LOCATION_LABORATORY, {
    {3, {20, Ruby}, {40, Picks}},
    {7, {2000, Microcircuit}, {250, Ruby}},
    {14, {1, CaseSilver}, {30, BigDynamites}}}},
  {TaskType::TASK_UPGRADE_CITY_X_TIMES, Icon::LOCATION_CITY, {
    {20, {5, Ticket}, {10'000'000'000, Money}},
    {50, {1, BigDynamites}, {1, CaseBrilliant}},
    {99, {100, SilverTokens}, {1, CaseBrilliant}}}},
  {TaskType::TASK_UPGRADE_VILLA_X_TIMES, Icon::LOCATION_CITY, {
    {20, {10, SilverTokens}, {100, Ruby}},
    {50, {5, SmallDynamites}, {40, Picks}},
    {99, {1, CaseGold}, {500, Ruby}}}},
  {TaskType::TASK_UPGRADE_MINING_X_TIMES, Icon::LOCATION_CITY, {
    {20, {1, CaseBronze}, {100, Ruby}},
    {50, {1'000'000'000, Money}, {1, CaseGold}},
    {99, {20, Ticket}, {40, Diamond}}}},
  {TaskType::TASK_PLAY_IN_CASINO_X_TIMES, Icon::LOCATION_BAR, {
    {100, {1000, Microcircuit}, {10'000'000'000, Money}},
    {150, {10, Picks}, {1, CaseGold}},
    {500, {1, CaseSilver}, {1, CaseGold}}}},
  {TaskType::TASK_WIN_BUGS_GAME_X_TIMES, Icon::BAR_RACE, {
    {10, {10'000, Money}, {100, Ruby}},
    {50, {150, Ruby}, {10, Diamond}},
    {100, {5000, Microcircuit}, {20'000'000, Money}}}},
  {TaskType::TASK_WIN_SLOTS_GAME_X_TIMES, Icon::BAR_AUTOMAT, {
    {10, {1, CaseBronze}, {1, CaseGold}},
    {50, {100'000'000, Money}, {20, BigDynamites}},
    {100, {1, CaseGold}, {30, BigDynamites}}}},
  {TaskType::TASK_WIN_ROULETTE_GAME_X_TIMES, Icon::BAR_ROULETTE, {
    {10, {20, Ruby}, {20, SmallDynamites}},
    {50, {2000, Microcircuit}, {250, Ruby}},
    {100, {1, CaseSilver}, {20, Diamond}}}},
  {TaskType::TASK_TAKE_OIL_PUMP, Icon::PUMP_BASIC, {
    {20'000, {10, SilverTokens}, {15, BigDynamites}},
    {60'000, {100'000'000, Money}, {15, BigDynamites}},
    {120'000, {4000, Microcircuit}, {1, CaseBrilliant}}}},
  {TaskType::TASK_TAKE_OIL_PUMP_STANDART, Icon::PUMP_BASIC, {
    {2000, {500, Microcircuit}, {10'000'000'000, Money}},
    {8000, {1, CaseBronze}, {10, Diamond}},
    {16'000, {1, CaseGold}, {500, Ruby}}}},
  {TaskType::TASK_TAKE_OIL_PUMP_BLACK, Icon::PUMP_BASIC, {
    {2000, {10'000, Money}, {1, CaseGold}},
    {8000, {10, Ticket}, {15, SmallDynamites}},
    {16'000, {1, CaseSilver}, {1, Case}}}},
  {TaskType::TASK_TAKE_OIL_PUMP_GIRL, Icon::PUMP_BASIC, {
    {2000, {1, CaseBronze}, {20, Picks}},
    {8000, {100'000'000, Money}, {1, CaseGold}},
    {16'000, {20, Ticket}, {20'000'000'000, Money}}}},
  {TaskType::TASK_TAKE_OIL_PUMP_CLICK, Icon::PUMP_BASIC, {
    {2000, {5, Ticket}, {100, Ruby}},
    {8000, {1, BigDynamites}, {1, CaseBrilliant}},
    {16'000, {500, SilverTokens}, {30, BigDynamites}}}},
  {TaskType::TASK_TAKE_OIL_PUMP_ACCELEROMETR, Icon::PUMP_BASIC, {
    {2000, {10, Ticket}, {10'000'000'000, Money}},
    {8000, {5, SmallDynamites}, {250, Ruby}},
    {16'000, {1, CaseGold}, {10, Diamond}}}},
  {TaskType::TASK_TAKE_OIL_PUMP_ZOMBIE, Icon::PUMP_BASIC, {
    {2000, {300, Microcircuit}, {100, Ruby}},
    {8000, {10, Picks}, {250, Ruby}},
    {16'000, {1, CaseSilver}, {1, CaseBrilliant}}}},
  {TaskType::TASK_COMBO_FINISHED, Icon::COMBO, {
    {25, {10'000, Money}, {5, BigDynamites}},
    {60, {300, Ruby}, {10, Diamond}},
    {100, {3000, Microcircuit}, {1, CaseGold}}}},
  {TaskType::TASK_BANK_SELL, Icon::EXCHANGE_OIL, {
    {100, {500, Microcircuit}, {10, SmallDynamites}},
    {500, {1, CaseBronze}, {20, BigDynamites}},
    {1000, {1, CaseGold}, {200, Ruby}}}},
  {TaskType::TASK_OPEN_CHEST, Icon::CHESTS, {
    {15, {500, Microcircuit}, {1, CaseGold}},
    {35, {1, BigDynamites}, {250, Ruby}},
    {60, {1, CaseSilver}, {1, CaseBrilliant}}}},
  {TaskType::TASK_PASSIVE_UNDERWATER, Icon::LOCATION_UNDERWATER, {
    {6000, {500'000'000, Money}, {1, CaseGold}},
    {17'000, {5, Ticket}, {20, Diamond}},
    {27'000, {5000, Microcircuit}, {20'000'000, Money}}}},
  {TaskType::TASK_PASSIVE_DESERT, Icon::LOCATION_DESERT, {
    {150, {20'000'000, Money}, {20, Picks}},
    {1500, {10, Picks}, {20, Diamond}},
    {4500, {1, CaseGold}, {500, Ruby}}}},
  {TaskType::TASK_PASSIVE_SIBIR, Icon::LOCATION_SIBERIA, {
    {1000, {1, CaseBronze}, {2'000'000'000, Money}},
    {6000, {150, Ruby}, {15, SmallDynamites}},
    {14'000, {1, CaseSilver}, {20'000'000'000, Money}}}},
  {TaskType::TASK_PASSIVE_CAVE, Icon::LOCATION_CAVE, {
    {16'000, {5, Ticket}, {100, Ruby}},
    {50'000, {2'000'000'000, Money}, {1, CaseBrilliant}},
    {82'000, {5000, Microcircuit}, {20, BigDynamites}}}},
  {TaskType::TASK_PASSIVE_MOON, Icon::LOCATION_MOON, {
    {5000, {10, SilverTokens}, {10'000'000'000, Money}},
    {13'000, {1, CaseBronze}, {20, BigDynamites}},
    {28'000, {1, CaseGold}, {50, Diamond}}}},
  {TaskType::TASK_PASSIVE_MARS, Icon::LOCATION_MARS, {
    {16'000, {3'000'000'000, Money}, {20, Picks}},
    {34'000, {10, Ticket}, {250, Ruby}},
    {57'000, {1, CaseSilver}, {500, Ruby}}}},
  {TaskType::TASK_PASSIVE_ASTEROID, Icon::LOCATION_ASTEROID, {
    {8000, {5, Ticket}, {10, SmallDynamites}},
    {23'000, {50, Ruby}, {1, CaseBrilliant}},
    {37'000, {200, Ruby}, {1, CaseBrilliant}}}},
  {TaskType::TASK_PASSIVE_FRONT, Icon::LOCATION_WAR, {
    {4000, {2000, Microcircuit}, {5'000'000'000, Money}},
    {16'000, {1, CaseBronze}, {10, BigDynamites}},
    {23'000, {1, CaseBronze}, {1, CaseGold}}}},
  {TaskType::TASK_PASSIVE_SEA, Icon::LOCATION_SEA, {
    {500, {10, SilverTokens}, {10'000'000'000, Money}},
    {4000, {5, BigDynamites}, {1, CaseGold}},
    {9000, {4000, Microcircuit}, {1, CaseGold}}}},
  {TaskType::TASK_COMPLETE_X_FORGINGS, Icon::LOCATION_FORGE, {
    {10, {5, Ticket}, {10, SmallDynamites}},
    {20, {100'000'000, Money}, {1, CaseGold}},
    {30, {1, CaseGold}, {15, BigDynamites}}}},
  {TaskType::TASK_GOOD_SELL_OIL, Icon::EXCHANGE_OIL, {
    {100, {300, Microcircuit}, {5'000'000, Money}},
    {500, {1, BigDynamites}, {1, CaseBrilliant}},
    {1000, {150, Ruby}, {20, Diamond}}}},
};
// clang-format on

std::vector<TaskQueue> BuildQueues() {
  std::vector<TaskQueue> queues;
  // One-action tasks come first and both loops keep the order of their table, which is the order
  // `GetCurrentTasksList` passes on. A type should stand in one row across both tables: `GetQueue`
  // stops at the first match, so a second queue of the same type would be listed but could not be
  // found by its type.
  for (const OneActionRow& row : kOneActionTasks) {
    // The builder is not told the type, because `AddTask` copies it from the queue into the task.
    queues.emplace_back(row.type).AddTask(
        OneActionTaskBuilder().SetProductType(row.icon).AddReward(row.reward).AddVipReward(row.vipReward).Build());
  }
  for (const CollectingRow& row : kCollectingTasks) {
    // This reference points into `queues` and may dangle after the next `emplace_back`, which can
    // move the elements. It is used within this pass only and taken anew for the next row.
    TaskQueue& queue = queues.emplace_back(row.type);
    for (const LevelRow& level : row.levels) {
      // `Count` is read before the task is added, so the three passes see 0, 1 and 2 and give
      // levels 1, 2 and 3. For `TASK_USE_X_PICKS` these get the targets 10, 50 and 100. The number
      // has to match the position, since `GetLevel` uses level - 1 as its index and the saved keys
      // contain the level.
      queue.AddTask(CollectingTaskBuilder()
                        .SetLevel(queue.Count() + 1)
                        .SetProductType(row.icon)
                        .AddReward(level.reward)
                        .AddVipReward(level.vipReward)
                        .SetFinishCount(level.target)
                        .Build());
    }
  }
  return queues;
}

}  // namespace

// `Get` relies on this search too, so a type outside the catalogue ends in an exception there as
// well, not in a null result. Code that handles arbitrary types has to sort those out first, as
// `TaskRefresher::RefreshTask` does by measuring before it asks for the task.
const TaskQueue& TasksContainer::GetQueue(TaskType type) {
  // Both calls of `GetAll` return the same lasting vector, so the iterator outlives this statement
  // and can be compared with the `end` from the second call.
  const auto queue = std::ranges::find(GetAll(), type, &TaskQueue::Type);
  if (queue == GetAll().end()) {
    const std::string message = Format("[TasksContainer] getting task {0}", type);
    // Logged before the throw, so the requested type is passed to the log even when a caller
    // catches the exception.
    Log::Info("{0}", message);
    throw std::out_of_range(message);
  }
  return *queue;
}

const std::vector<TaskQueue>& TasksContainer::GetAll() {
  // The language runs this initialisation once, even when several threads arrive together, and
  // tries again on the next call if building throws. `BuildQueues` must not reach `GetAll` itself,
  // because entering an initialisation that is still running is undefined behaviour.
  static const std::vector<TaskQueue> queues = BuildQueues();
  return queues;
}

std::vector<Ref<const Task>> TasksContainer::GetCurrentTasksList() {
  std::vector<Ref<const Task>> tasks;
  // A task whose levels are all completed and rewarded still appears, with its last level, so the
  // list has one entry for each queue. The entries refer to tasks owned by the catalogue. They
  // reflect the moment of the call: once a reward is taken, an older list still names the earlier
  // level, and a new one has to be requested.
  for (const TaskQueue& queue : GetAll()) tasks.emplace_back(&queue.GetCurrentTask());
  return tasks;
}

}  // namespace Korvane::Gushmore
