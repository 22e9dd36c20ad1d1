#include "progression/tutorial_goals/tutor_notice_controller.h"

#include "extraction/upgrades/machine_upgrade_utils.h"
#include "progression/tasks/task_utils.h"
#include "support/rules_test.h"

namespace Korvane::Gushmore {
namespace {

using enum TaskType;
using TutorNoticeControllerTest = RulesTest;

TEST_F(TutorNoticeControllerTest, OilCountsOnlyTowardsAnOilGoalThatIsCurrent) {
  Wallet().SetCounterValue(CounterType::OIL, 7);
  TutorNoticeController goals;
  goals.SetNotice(COLLECT_10_OIL);
  EXPECT_EQ(TaskUtils::GetTaskProgress(COLLECT_10_OIL, 1), 7);

  // A loaded save brings its own goal while the oil goal is still followed.
  Store().SetLong("TaskUtils.CURRENT_", static_cast<int>(SELL_10_OIL));
  Context::OnSaveReplaced().Invoke();
  Wallet().SetCounterValue(CounterType::OIL, 9);
  EXPECT_EQ(TaskUtils::GetTaskProgress(COLLECT_10_OIL, 1), 7);
  EXPECT_EQ(TaskUtils::GetTaskProgress(SELL_10_OIL, 1), 0);

  Store().SetLong("TaskUtils.CURRENT_", static_cast<int>(COLLECT_20_OIL));
  Context::OnSaveReplaced().Invoke();
  Wallet().SetCounterValue(CounterType::OIL, 12);
  EXPECT_EQ(TaskUtils::GetTaskProgress(COLLECT_20_OIL, 1), 12);
}

TEST_F(TutorNoticeControllerTest, TheUpgradesGoalCountsOneLessThanTheTotalWithoutWrappingRound) {
  Store().SetLong("MachineUpgradeUtils.UPGRADE_COUNTER_", INT64_MAX);
  TutorNoticeController goals;
  goals.SetNotice(BUY_PUMP_UPGRADES);
  // The saved total wraps round to the bottom of the range, and one less must not wrap it back to the top.
  MachineUpgradeUtils::AppendUpgrades(MachineUpgradeType::PUMP_WORKER, 1);
  EXPECT_EQ(TaskUtils::GetTaskProgress(BUY_PUMP_UPGRADES, 1), INT64_MIN);
}

}  // namespace
}  // namespace Korvane::Gushmore
