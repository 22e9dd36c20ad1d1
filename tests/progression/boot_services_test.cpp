/*
 * Runs the task, achievement and research services on a bare boot object and checks how game
 * events turn into task progress. Events arrive as Messenger broadcasts or through the real
 * utilities for the wallet, upgrades, locations, forge and research, and the outcome is read back
 * through TaskUtils. Counting depends on the tasks extension being open in the current save, so
 * the order of opening, booting and replacing the save is what several cases are about. Time moves
 * in two separate ways: Advance shifts the clock, while RunSecond lets the engine run frames.
 */
#include "casino/wallet/casino_type.h"
#include "core/boot/service_executor.h"
#include "core/sessions/game_state_utils.h"
#include "engine/engine.h"
#include "extraction/containers/container_type.h"
#include "extraction/machines/machine_utils.h"
#include "extraction/passive/passive_extraction_utils.h"
#include "extraction/upgrades/location_upgrade_utils.h"
#include "extraction/upgrades/machine_upgrade_utils.h"
#include "locations/city/city_balance.h"
#include "locations/mine/mine_game_tool_type.h"
#include "locations/table/location_utils.h"
#include "progression/achievements/achievements_controller.h"
#include "progression/bonuses/bonuses_utils.h"
#include "progression/forge/forge_utils.h"
#include "progression/research/research_controller.h"
#include "progression/research/research_utils.h"
#include "progression/tasks/task.h"
#include "progression/tasks/task_progress_updater.h"
#include "progression/tasks/task_refresher.h"
#include "progression/tasks/task_utils.h"
#include "support/rules_test.h"

namespace Korvane::Gushmore {
namespace {

using enum TaskType;
using Key = MessengerKeys;
using Progress = std::map<std::string, std::int64_t>;

/// The progression's share of the boot object, without a scene.
class ProgressionServicesTest : public RulesTest {
 protected:
  // Boot leaves its object alive in the engine, and this shutdown is the fixture's only cleanup of
  // it between tests.
  void TearDown() override { Engine::Shutdown(); }

  // The updater and the achievements go through the ServiceExecutor, while the research controller
  // is added only after that run. Whatever is in the save at this moment is what the services
  // start from, so a test that needs an earlier state must prepare it before calling this.
  void Boot() {
    const Ref<Object> boot = Object::Create("Boot");
    ServiceExecutor().Run({boot->Add<TaskProgressUpdater>(), boot->Add<AchievementsController>()}, {this, [] {}});
    boot->Add<ResearchController>();
  }

  // Opens the extension before the boot, so counting is on from the start. The tests that call
  // Boot directly cover an extension opened later or decided by a loaded save.
  void BootWithTasks() {
    Open(GameExtensionType::EXTENSION_TASKS);
    Boot();
  }

  // The loop includes its upper bound and so runs kFramesPerSecond + 1 frames, a little more than
  // a second, which leaves a margin for work due after one full second.
  static void RunSecond() {
    for (int frame = 0; frame <= Time::kFramesPerSecond; ++frame) Engine::Frame();
  }

  // Reads level 1 only; progress on a later level has to be asked for with TaskUtils directly.
  static std::int64_t ProgressOf(TaskType type) { return TaskUtils::GetTaskProgress(type, 1); }

  /// By how much the action changes each task that it changes at all.
  static Progress ChangesBy(const std::function<void()>& action) {
    Progress changes;
    // Stores the old progress negated, so that adding the new one below leaves the difference: 5
    // before and 7 after give -5 + 7 = 2. Tasks that end at 0 are erased, which lets an expected
    // map name just those that moved.
    for (const TaskType type : EnumValues<TaskType>()) changes[EnumName(type)] = -ProgressOf(type);
    action();
    for (const TaskType type : EnumValues<TaskType>()) changes[EnumName(type)] += ProgressOf(type);
    std::erase_if(changes, [](const auto& change) { return change.second == 0; });
    return changes;
  }
};

TEST_F(ProgressionServicesTest, NothingCountsUntilTheTaskListOpens) {
  Boot();
  const auto& notices = Record(Key::NOTICE_TASK_COMPLETE);
  // Opening some other extension must not start the counting, so the oil and the combo that follow
  // leave no progress yet.
  Open(GameExtensionType::EXTENSION_BANK);
  Wallet().AppendCounterValue(CounterType::OIL, 2'000'000);
  Messenger::Broadcast(Key::COMBO);
  EXPECT_EQ(ProgressOf(TASK_COLLECT_X_OIL), 0);

  Open(GameExtensionType::EXTENSION_TASKS);
  Messenger::Broadcast(Key::COMBO);
  // The oil was earned before the list opened, yet it counts in full because this task takes over
  // the balance. Combos have no balance to take over: two were broadcast, and only the one after
  // the opening counts.
  EXPECT_EQ(ProgressOf(TASK_COLLECT_X_OIL), 2'000'000);
  EXPECT_EQ(ProgressOf(TASK_COMBO_FINISHED), 1);
  EXPECT_TRUE(TaskUtils::IsCompleted(TASK_COLLECT_X_OIL, 1));
  // The oil level was already complete when the list opened, and such a catch-up is not announced.
  EXPECT_TRUE(notices.empty());
}

TEST_F(ProgressionServicesTest, EachMessageAdvancesExactlyItsTasks) {
  const auto change = [](double amount) { return Bundle().Set(Key::CHANGE_VALUE, amount); };
  const auto item = [](auto type) { return Bundle().Set(Key::CHANGED_ITEM, type); };
  const auto game = [](CasinoType type, bool won) {
    return Bundle().Set(Key::CASINO_GAME_TYPE, type).Set(Key::RESULT, won);
  };
  // Each row gives a message, its payload and the complete set of level 1 tasks that may move, so
  // an unexpected extra task fails as surely as a missing one. An empty map means that nothing may
  // change. Money of 2.9 adds 2, as the fraction is dropped, and a loss of money is ignored,
  // whereas a loss of oil lowers its task. Tools count as used when their number falls, so -3
  // gives 3 and a gain of 5 picks gives nothing.
  const struct {
    Key message;
    Bundle payload;
    Progress changes;
  } cases[] = {
      // clang-format off
      {Key::MONEY_CHANGED, change(2.9), {{"TASK_COLLECT_X_MONEY", 2}}},
      {Key::MONEY_CHANGED, change(-300), {}},
      {Key::PRODUCTS_CHANGED, change(-1000), {{"TASK_COLLECT_X_OIL", -1000}}},
      {Key::LOCATION_OPEN_STATE_CHANGED, item(LocationType::WAR).Set(Key::UPDATED_VALUE, true), {{"TASK_OPEN_WAR_LOCATION", 1}}},
      {Key::LOCATION_OPEN_STATE_CHANGED, item(LocationType::SEA).Set(Key::UPDATED_VALUE, false), {}},
      {Key::LOCATION_OPEN_STATE_CHANGED, item(LocationType::DESERT).Set(Key::UPDATED_VALUE, true), {}},
      {Key::CONTAINER_COLLECTING, item(ContainerType::HOME).Set(Key::AMOUNT, 250), {{"TASK_TAKE_CONTAINER_PROGRESS", 250}, {"TASK_TAKE_OIL_BARREL_X_TIMES", 1}}},
      {Key::CONTAINER_COLLECTING, item(ContainerType::DESERT).Set(Key::AMOUNT, 250), {}},
      {Key::MINE_TOOL_CREATED, item(MineGameToolType::DYNAMITE_BIG), {{"TASK_CREATE_X_BIG_DYNAMITES", 1}}},
      {Key::DYNAMITES_SMALL_COUNT_CHANGED, item(MineGameToolType::DYNAMITE).Set(Key::CHANGE_VALUE, -3), {{"TASK_USE_X_SMALL_DYNAMITES", 3}}},
      {Key::PICKS_COUNT_CHANGED, item(MineGameToolType::PICK).Set(Key::CHANGE_VALUE, 5), {}},
      {Key::CASINO_GAME_PLAYED, game(CasinoType::Bugs, true), {{"TASK_PLAY_IN_CASINO_X_TIMES", 1}, {"TASK_WIN_BUGS_GAME_X_TIMES", 1}}},
      {Key::CASINO_GAME_PLAYED, game(CasinoType::Slots, false), {{"TASK_PLAY_IN_CASINO_X_TIMES", 1}}},
      {Key::CASINO_GAME_PLAYED, game(CasinoType::Wheel, true), {{"TASK_PLAY_IN_CASINO_X_TIMES", 1}}},
      {Key::TASK_PUMP_USAGE, Bundle().Set(Key::TYPE, MachineType::GIRL), {{"TASK_TAKE_OIL_PUMP", 1}, {"TASK_TAKE_OIL_PUMP_GIRL", 1}}},
      {Key::TASK_PUMP_USAGE, Bundle().Set(Key::TYPE, MachineType::GOLD), {{"TASK_TAKE_OIL_PUMP", 1}}},
      {Key::PASSIVE_EXTRACTION_LOCATION, item(LocationType::JUNGLE), {}},
      {Key::CONTRACT_SIGNED, {}, {{"TASK_SIGN_CONTRACT_X_TIMES", 1}}},
      {Key::BANK_SELLS_COUNT_CHANGED, {}, {{"TASK_BANK_SELL", 1}}},
      {Key::GOOD_RATE_SELL_OIL, {}, {{"TASK_GOOD_SELL_OIL", 1}}},
      {Key::CHEST_OPEN, {}, {{"TASK_OPEN_CHEST", 1}}},
      {Key::VILLA_UPGRADED, {}, {{"TASK_UPGRADE_VILLA_X_TIMES", 4}}},
      // clang-format on
  };
  BootWithTasks();
  // The villa message carries no payload; its expected 4 comes from this level, so the level must
  // be set before the rows run.
  CityBalance::BoatUpgradeLevel() = 4;
  // Progress is not reset between rows. That does no harm, since ChangesBy compares only the state
  // just before and just after its own broadcast.
  for (const auto& row : cases) {
    EXPECT_EQ(ChangesBy([&row] { Messenger::Broadcast(row.message, row.payload); }), row.changes)
        << EnumName(row.message);
  }
}

TEST_F(ProgressionServicesTest, ACompletedLevelIsAnnouncedAndKeepsCountingUntilItIsRewarded) {
  BootWithTasks();
  const auto& notices = Record(Key::NOTICE_TASK_COMPLETE);
  for (int combo = 0; combo < 26; ++combo) Messenger::Broadcast(Key::COMBO);
  // An assertion that stops the test, because the lines below index into the notices.
  ASSERT_EQ(notices.size(), 2U);
  EXPECT_EQ(notices[0].Get<Ref<const Task>>(Key::TASK)->Type(), TASK_COMBO_FINISHED);
  EXPECT_TRUE(notices[0].Get<bool>(Key::SHOW));
  EXPECT_TRUE(notices[0].Get<bool>(Key::COMPLETE));

  // Taking the reward moves the counting on to level 2. Level 1 stays at 26, and its surplus is
  // not carried over, so the next combo makes level 2 exactly 1.
  TaskUtils::SetRewardTaken(TASK_COMBO_FINISHED, 1, true);
  Messenger::Broadcast(Key::COMBO);
  EXPECT_EQ(ProgressOf(TASK_COMBO_FINISHED), 26);
  EXPECT_EQ(TaskUtils::GetTaskProgress(TASK_COMBO_FINISHED, 2), 1);
}

TEST_F(ProgressionServicesTest, UpgradesAreCountedAndSetTheTasksThatFollowTheirYield) {
  BootWithTasks();
  LocationUpgradeUtils::AppendUpgrades(LocationUpgradeType::DESERT_OILPUMP, 3);
  EXPECT_GT(ProgressOf(TASK_PASSIVE_DESERT), 0);
  EXPECT_EQ(ProgressOf(TASK_REACH_X_AUTO_EXTRACTION_VALUE), PassiveExtractionUtils::GetPassiveExtraction());

  BonusesUtils::SetCurrentMultiplier(Bonuses::X2);
  MachineUpgradeUtils::AppendUpgrades(EnumValues<MachineUpgradeType>().at(1), 5);
  const std::int64_t doubled = Saturate(MachineUtils::GetMachineExtraction());
  // An upgrade records the hand yield without the running X2 bonus, while RefreshTasks records it
  // with the bonus. If the boosted yield were 20, the task would show 10 here and 20 after the
  // refresh.
  EXPECT_EQ(ProgressOf(TASK_REACH_X_HAND_EXTRACTION_VALUE), doubled / 2);
  TaskRefresher::RefreshTasks();
  EXPECT_EQ(ProgressOf(TASK_REACH_X_HAND_EXTRACTION_VALUE), doubled);
  // Purchases are counted per call and not per level: 3 and 5 upgrades bought in two calls make 2.
  EXPECT_EQ(GameStateUtils::GetPurchasesCount(), 2);
}

TEST_F(ProgressionServicesTest, TheCaveAndCityTaskNeedsBoth) {
  BootWithTasks();
  LocationUtils::SetOpened(LocationType::CAVE, true);
  EXPECT_TRUE(TaskUtils::IsCompleted(TASK_OPEN_MINE_LOCATION, 1));
  EXPECT_FALSE(TaskUtils::IsCompleted(TASK_OPEN_CAVE_CITY_LOCATION, 1));
  LocationUtils::SetOpened(LocationType::BIG_CITY, true);
  EXPECT_TRUE(TaskUtils::IsCompleted(TASK_OPEN_CAVE_CITY_LOCATION, 1));
}

TEST_F(ProgressionServicesTest, AForgeJobThatRunsAcrossAStartCountsOnce) {
  // The job starts before any service exists, so its completion has to be noticed by services that
  // did not see it begin.
  ForgeUtils::StartCreatePart(ConstructorType::BRONZE, ConstructorPartType::PART_00);
  BootWithTasks();
  Advance(kTicksPerHour);
  ForgeUtils::ReportCompletion();
  EXPECT_EQ(ProgressOf(TASK_COMPLETE_X_FORGINGS), 1);
}

TEST_F(ProgressionServicesTest, ALoadedSaveDecidesAfreshWhetherTasksCount) {
  // Far beyond the 64-bit range on purpose, so that the money task has to saturate at INT64_MAX at
  // the end.
  Store().SetDouble(CounterManager::GetBalanceKey(CounterType::MONEY), 1e300);
  // Both snapshots are taken before the boot and differ in whether the tasks extension is open.
  const SaveData closed = Store().GetData();
  Open(GameExtensionType::EXTENSION_TASKS);
  const SaveData open = Store().GetData();
  Boot();

  Context::ReplaceSave(closed);
  Messenger::Broadcast(Key::COMBO);
  EXPECT_EQ(ProgressOf(TASK_COMBO_FINISHED), 0);

  Context::ReplaceSave(open);
  // Loading the open save twice shows that listeners do not pile up: a second subscription would
  // make the single combo count as 2.
  Context::ReplaceSave(open);
  Messenger::Broadcast(Key::COMBO);
  EXPECT_EQ(ProgressOf(TASK_COMBO_FINISHED), 1);
  EXPECT_EQ(ProgressOf(TASK_COLLECT_X_MONEY), INT64_MAX);
}

TEST_F(ProgressionServicesTest, ResearchesCompleteByTheClockWhetherTheGameRanOrNot) {
  ResearchUtils::StartResearch(ResearchType::PUMP_CLICK);
  // This research runs out before the boot, so the controller must complete it on its first frames
  // and credit the task as well.
  Advance(2 * kTicksPerHour);
  BootWithTasks();
  ResearchUtils::StartResearch(ResearchType::BARREL_AUTO);
  RunSecond();
  EXPECT_TRUE(MachineUtils::IsMachineOwned(MachineType::CLICK));
  EXPECT_EQ(ResearchUtils::GetAndUpdateState(ResearchType::BARREL_AUTO), ResearchState::IN_RESEARCH);

  Advance(kTicksPerHour);
  // Advance only moves the clock; frames have to follow before the controller can act on the new
  // time.
  RunSecond();
  EXPECT_EQ(ResearchUtils::GetAndUpdateState(ResearchType::BARREL_AUTO), ResearchState::COMPLETED);
  EXPECT_EQ(ProgressOf(TASK_COMPLETE_X_RESEARCH), 2);
  EXPECT_EQ(ResearchUtils::GetCompletedCount(), 2);
}

}  // namespace
}  // namespace Korvane::Gushmore
