#include "progression/tutorial_goals/tutor_notice_controller.h"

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

}  // namespace
}  // namespace Korvane::Gushmore
