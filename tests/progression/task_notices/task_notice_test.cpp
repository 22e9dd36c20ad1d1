/*
 * Checks the banner that announces completed tasks and shows the current tutorial goal.
 * Completions wait in a queue and are shown one after another, while a goal stays until it is
 * completed, replaced or dropped. The tests change the wallet, the locations and the goal, then
 * look for the banner's text after a wait, so their waits depend on how long the banner takes to
 * come and go. TutorNoticeController sets the goals, and TaskUtils keeps their state in the save.
 */
#include <algorithm>

#include "core/boot/context.h"
#include "core/messaging/messenger.h"
#include "core/wallet/counter_manager.h"
#include "engine/base/format.h"
#include "engine/content/template.h"
#include "locations/table/location_utils.h"
#include "progression/tasks/task_utils.h"
#include "progression/tutorial_goals/tutor_notice_controller.h"
#include "support/pump_test.h"

namespace Korvane::Gushmore {
namespace {

using enum TaskType;

class TaskNoticeTest : public PumpTest {
 protected:
  void UntilShown(const std::string& text) {
    WaitUntil([&] { return Shows(text); }, text);
    Wait(0.3);
  }
};

TEST_F(TaskNoticeTest, CompletionsAreAnnouncedInTurnOnceAndAcrossScenes) {
  Play();
  for (const auto place : {LocationType::SEA, LocationType::MOON, LocationType::MARS}) {
    LocationUtils::SetOpened(place, true);
  }
  // The Moon is still waiting behind the sea when its reward is taken, so its turn has to be
  // skipped.
  TaskUtils::SetRewardTaken(TASK_OPEN_MOON_LOCATION, 1, true);
  Wait(2.5);
  EXPECT_TRUE(Shows("Open the sea"));

  LoadScene("desert");
  Wait(2.5);
  EXPECT_TRUE(Shows("Open the sea")) << "it starts over in the new scene";
  Wait(1.5);
  EXPECT_FALSE(Shows("Task completed!"));
  Wait(1);
  EXPECT_FALSE(Shows("Open the Moon")) << "its reward was taken while it waited";
  Wait(1.5);
  EXPECT_TRUE(Shows("Open Mars"));

  Wait(3);
  // Closing and opening the sea again completes nothing new, so no second announcement may come.
  LocationUtils::SetOpened(LocationType::SEA, false);
  LocationUtils::SetOpened(LocationType::SEA, true);
  Wait(2);
  EXPECT_FALSE(Shows("Task completed!"));
}

TEST_F(TaskNoticeTest, AGoalFollowsTheWalletAndStaysUntilItIsCompleted) {
  PlayWith(MachineType::NORMAL, [] { Context::Wallet().SetCounterValue(CounterType::OIL, 7); });
  TutorNoticeController goals;
  goals.SetNotice(COLLECT_20_OIL);
  // Much longer than a completion stays on the banner, to show that a goal does not leave by
  // itself.
  Wait(8);
  EXPECT_TRUE(Shows("7/20"));
  const double drop = Earned([this] { Stroke(); });
  ASSERT_GT(drop, 0);
  EXPECT_TRUE(Shows(Format("{}/20", 7 + Saturate(drop))));

  goals.SetTaskCompleted(COLLECT_20_OIL);
  // The repeated call must neither announce the goal again nor play its sound twice.
  goals.SetTaskCompleted(COLLECT_20_OIL);
  goals.SetNotice(SELL_20_OIL);
  // Oil earned after the completion no longer counts: the finished goal keeps 7 plus the first
  // drop.
  Stroke();
  EXPECT_EQ(TaskUtils::GetTaskProgress(COLLECT_20_OIL, 1), 7 + drop);
  UntilShown("Task completed!");
  EXPECT_EQ(std::ranges::count(Sounds(), "task_complete"), 1);
  Wait(3.5);
  EXPECT_TRUE(Shows("Sell more oil"));
  EXPECT_TRUE(Shows("Goal"));
}

TEST_F(TaskNoticeTest, ANewGoalReplacesOneThatARestartBroughtBack) {
  Play("early", "home", [] { TaskUtils::SetCurrentTask(SELL_20_OIL); });
  TutorNoticeController goals;
  // Setup picks up the goal that is stored in the save, as after a restart.
  goals.Setup();
  UntilShown("Sell more oil");
  goals.SetNotice(BUY_PUMP_UPGRADES);
  UntilShown("Buy a pump upgrade");
  // The goal counts one less than the total, so a total of 2 shows as 1/1.
  Messenger::Broadcast(MessengerKeys::MACHINE_UPGRADE_COUNT_CHANGED,
                       Bundle().Set(MessengerKeys::MACHINE_UPGRADES_COUNT, 2));
  Wait(0.1);
  EXPECT_TRUE(Shows("1/1"));

  // The queue is empty while the banner is still going.
  Messenger::Broadcast(MessengerKeys::NOTICE_REMOVE_TASK, Bundle().Set(MessengerKeys::TASK_TYPE, BUY_PUMP_UPGRADES));
  goals.RemoveAllTaskSilent();
  Wait(0.5);
  // With no goal stored any more, this Setup has nothing to bring back, and the old banner must
  // still finish and leave.
  goals.Setup();
  Wait(2);
  EXPECT_FALSE(Shows("Buy a pump upgrade"));
  EXPECT_EQ(goals.GetCurrentTask(), NONE);
}

TEST_F(TaskNoticeTest, TheGoalButtonCompletesItsGoalWhenItsSliderIsFull) {
  Play("early", "home", [] { TaskUtils::SetCurrentTask(COLLECT_200_MONEY); });
  Template("tasks/goal_button").Instantiate(Scenes::FindNamed("taskBannerAnchor"));
  Frames();
  // Half a unit short is shown rounded down, so the label does not read 200/200 before the goal
  // can be completed.
  Context::Wallet().SetCounterValue(CounterType::MONEY, 199.5);
  EXPECT_TRUE(Shows("199/200"));
  Context::Wallet().SetCounterValue(CounterType::MONEY, 200);
  EXPECT_FALSE(Shows("/200"));
  EXPECT_TRUE(TaskUtils::IsCompleted(COLLECT_200_MONEY, 1));
}

TEST_F(TaskNoticeTest, NeitherADroppedGoalNorTheGoalOfAReplacedSaveBlocksTheBanner) {
  Play();
  TutorNoticeController goals;
  goals.SetNotice(SELL_20_OIL);
  // Dropped right after it was set. The next goal is dropped only once its banner is up, and the
  // third loses its place to a replaced save; after each of them a completion must still get
  // through.
  goals.RemoveAllTaskSilent();
  LocationUtils::SetOpened(LocationType::SEA, true);
  UntilShown("Open the sea");

  goals.SetNotice(BUY_BARREL);
  UntilShown("Buy a barrel");
  goals.RemoveAllTaskSilent();
  LocationUtils::SetOpened(LocationType::MOON, true);
  UntilShown("Open the Moon");

  goals.SetNotice(GO_TO_MAP);
  UntilShown("Open the map");
  // Clears the stored goal and then sends the event of a replaced save, which leaves the banner
  // showing a goal that the save no longer has.
  TaskUtils::SetCurrentTask(NONE);
  Context::OnSaveReplaced().Invoke();
  LocationUtils::SetOpened(LocationType::MARS, true);
  UntilShown("Open Mars");
}

}  // namespace
}  // namespace Korvane::Gushmore
