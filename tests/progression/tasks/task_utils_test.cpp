/*
 * Checks how tasks keep their state in the save and how a queue picks its current level. A level
 * is first completed and then rewarded, and only the reward lets the queue move on to the next
 * one. Progress, completion, reward and notice have keys of their own, whose exact names matter
 * because existing saves hold them. The tutorial goal is a single stored value beside the queues.
 */
#include "progression/tasks/task_utils.h"
#include "progression/tasks/tasks_container.h"
#include "support/rules_test.h"

namespace Korvane::Gushmore {
namespace {

using enum TaskType;
using TaskUtilsTest = RulesTest;

// Sets both marks, because a level that is completed but not rewarded holds its queue back.
void Finish(TaskType type, int level) {
  TaskUtils::SetCompleted(type, level, true);
  TaskUtils::SetRewardTaken(type, level, true);
}

TEST_F(TaskUtilsTest, EveryListedTaskHasAQueueWhoseLevelsPayOneRewardOnEachTrack) {
  int levels = 0;
  for (const TaskType type : EnumValues<TaskType>()) {
    SCOPED_TRACE(EnumName(type));
    // The order of the enum decides here: the types before this one have no queue and Get throws
    // for them, so a new type without a queue belongs before it as well.
    if (type < TASK_COLLECT_X_OIL) {
      EXPECT_THROW(TasksContainer::Get(type), std::out_of_range);
      continue;
    }
    const TaskQueue& queue = TasksContainer::GetQueue(type);
    for (int level = 1; level <= queue.Count(); ++level, ++levels) {
      const Task& task = queue.GetLevel(level);
      EXPECT_EQ(task.Type(), type);
      EXPECT_EQ(task.Level(), level);
      EXPECT_EQ(task.TaskRewards().size(), 1U);
      EXPECT_EQ(task.TaskVipRewards().size(), 1U);
    }
  }
  // Counted over the levels of all queues, so adding or removing a level changes this number.
  EXPECT_EQ(levels, 140);

  const auto list = TasksContainer::GetCurrentTasksList();
  ASSERT_EQ(list.size(), 54U);
  EXPECT_EQ(list.front()->Type(), TASK_OPEN_BIG_CITY_LOCATION);
  EXPECT_EQ(list.back()->Type(), TASK_GOOD_SELL_OIL);
}

TEST_F(TaskUtilsTest, AQueueMovesOnOnlyOnceALevelIsRewardedAndStopsAtItsLast) {
  TaskUtils::SetCompleted(TASK_BANK_SELL, 1, true);
  // Level 2 is completed too, yet the queue stays at level 1 because that reward has not been
  // taken.
  TaskUtils::SetCompleted(TASK_BANK_SELL, 2, true);
  EXPECT_EQ(TasksContainer::Get(TASK_BANK_SELL).Level(), 1);

  Finish(TASK_BANK_SELL, 1);
  EXPECT_EQ(TasksContainer::Get(TASK_BANK_SELL).Level(), 2);

  Finish(TASK_BANK_SELL, 2);
  Finish(TASK_BANK_SELL, 3);
  // Past the end, Get still returns the last level, now inactive, so callers always have a task to
  // show.
  const Task& last = TasksContainer::Get(TASK_BANK_SELL);
  EXPECT_EQ(last.Level(), 3);
  EXPECT_FALSE(last.IsActive());
}

TEST_F(TaskUtilsTest, OnlyTheNoticeKeyCarriesLevelOne) {
  Finish(TASK_COLLECT_X_OIL, 1);
  TaskUtils::SetIsCompleteShown(TASK_COLLECT_X_OIL, true, 1);
  TaskUtils::SetTaskProgress(TASK_COLLECT_X_OIL, 1, 2);

  // Completion and reward at level 1 are stored without a number, the notice ends in 1 even there,
  // and progress at level 2 ends in 2. A changed key would no longer find what earlier saves hold.
  for (const char* key :
       {"TaskUtils.COMPLETED_TASK_COLLECT_X_OIL", "TaskUtils.REWARD_TAKEN_PREF_PREFIX_TASK_COLLECT_X_OIL",
        "taskCompleteTASK_COLLECT_X_OIL1", "TaskUtils.TASK_PROGRESS_PREF_TASK_COLLECT_X_OIL2"}) {
    EXPECT_EQ(Store().GetLong(key), 1) << key;
  }
}

TEST_F(TaskUtilsTest, OnlyGainsAreAnnouncedAndProgressNeverWraps) {
  const auto& updates = Record(MessengerKeys::TASK_PROGRESS_UPDATED);
  TaskUtils::SetTaskProgress(TASK_BANK_SELL, 0, 1);
  EXPECT_EQ(TaskUtils::AppendTaskProgress(TASK_BANK_SELL, -20, 1), -20);
  // -20 of the target of 100. Falling below zero is allowed and sends no message.
  EXPECT_FLOAT_EQ(TasksContainer::Get(TASK_BANK_SELL).GetProgress(), -0.2F);
  EXPECT_TRUE(updates.empty());

  // -20 + 170 = 150: progress may pass the target of 100, and this gain is the first change to be
  // announced.
  EXPECT_EQ(TaskUtils::AppendTaskProgress(TASK_BANK_SELL, 170, 1), 150);
  ASSERT_EQ(updates.size(), 1U);
  EXPECT_EQ(updates[0].Get<std::int64_t>(MessengerKeys::BEFORE_CHANGE), -20);
  // 150 plus the largest value stops at the top of the range instead of wrapping to a negative
  // number.
  EXPECT_EQ(TaskUtils::AppendTaskProgress(TASK_BANK_SELL, INT64_MAX, 1), INT64_MAX);
}

TEST_F(TaskUtilsTest, ALevelCompletesAtItsTargetAndStaysCompleted) {
  for (const auto& [type, target] : {std::pair(TASK_BANK_SELL, 100), std::pair(TASK_OPEN_SEA_LOCATION, 1)}) {
    EXPECT_FALSE(TaskUtils::CheckIfCompleted(type, target - 1));
    EXPECT_FALSE(TaskUtils::IsCompleted(type, 1));
    EXPECT_TRUE(TaskUtils::CheckIfCompleted(type, target));
    // Lower progress reports no completion, but the level that was completed stays so.
    EXPECT_FALSE(TaskUtils::CheckIfCompleted(type, 0));
    EXPECT_TRUE(TaskUtils::IsCompleted(type, 1));
  }
}

TEST_F(TaskUtilsTest, AResetClearsEveryLevelButNotTheNotices) {
  Finish(TASK_BANK_SELL, 1);
  // Level 3 is not the current one; the reset has to reach it as well.
  TaskUtils::SetTaskProgress(TASK_BANK_SELL, 7, 3);
  TaskUtils::SetIsCompleteShown(TASK_BANK_SELL, true, 1);

  TaskUtils::ClearState();

  EXPECT_TRUE(TasksContainer::GetQueue(TASK_BANK_SELL).GetLevel(1).IsActive());
  EXPECT_FALSE(TaskUtils::IsRewardTaken(TASK_BANK_SELL, 1));
  EXPECT_EQ(TaskUtils::GetTaskProgress(TASK_BANK_SELL, 3), 0);
  // The mark of a shown notice outlives the reset.
  EXPECT_TRUE(TaskUtils::IsCompleteShown(TASK_BANK_SELL, 1));
}

TEST_F(TaskUtilsTest, TheTutorialGoalEndsWhenCompletedAndFollowsALoadedSave) {
  // A number that belongs to no task type is read as no goal.
  Store().SetLong("TaskUtils.CURRENT_", 9999);
  EXPECT_EQ(TaskUtils::GetCurrentTask(), NONE);

  TaskUtils::SetCurrentTask(BUY_BARREL);
  const SaveData earlier = Store().GetData();
  TaskUtils::SetCurrentTask(UPGRADE_PUMP);
  EXPECT_EQ(TaskUtils::GetCurrentTask(), UPGRADE_PUMP);
  TaskUtils::SetCompletedSilent(UPGRADE_PUMP);
  EXPECT_EQ(TaskUtils::GetCurrentTask(), NONE);

  // The goal must come from the loaded save and not from a value remembered since before.
  Context::ReplaceSave(earlier);
  EXPECT_EQ(TaskUtils::GetCurrentTask(), BUY_BARREL);
}

}  // namespace
}  // namespace Korvane::Gushmore
