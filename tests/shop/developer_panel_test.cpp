/*
 * Opens the developer panel, with the D key or from the settings, and checks what its buttons do
 * to the wallet, the machines, research, tasks, the event lever and the forge. The fixture grants
 * developer rights before the game starts, and one test takes them back to see the panel stay
 * shut. Since some buttons work only in their own scene, tests load a scene first and then open
 * the panel there.
 */
#include <string>
#include <vector>

#include "core/boot/context.h"
#include "core/wallet/counter_manager.h"
#include "engine/base/log.h"
#include "events/event_machine/swipe_charging_machine_action_detector.h"
#include "extraction/machines/machine_utils.h"
#include "progression/forge/forge_item.h"
#include "progression/research/research_utils.h"
#include "progression/research/researches_container.h"
#include "progression/tasks/task.h"
#include "progression/tasks/task_utils.h"
#include "progression/tasks/tasks_container.h"
#include "support/game_test.h"
#include "ui/dialogs/oil_dialogs_container.h"

namespace Korvane::Gushmore {
namespace {

class DeveloperPanelTest : public GameTest {
 protected:
  DeveloperPanelTest() { options.launch.developer = true; }

  void OpenPanel() {
    PressKey('d');
    Wait(0.3);
  }

  std::string LogOf(double seconds) {
    // The level is Warning only while stderr is captured. Afterwards it is Error, whatever it was
    // before.
    Log::SetLevel(Log::Level::Warning);
    testing::internal::CaptureStderr();
    Wait(seconds);
    Log::SetLevel(Log::Level::Error);
    return testing::internal::GetCapturedStderr();
  }

  static double Rubies() { return Context::Wallet().GetCounterValue(CounterType::RUBIES); }
};

TEST_F(DeveloperPanelTest, PlayersCannotReachIt) {
  options.launch.developer = false;
  Play();
  // Tries the direct call as well as the settings, so that hiding the button alone would not be
  // enough.
  EXPECT_FALSE(The<OilDialogsContainer>().ShowDebugDialog());
  Tap("settingsButton");
  Wait(0.3);
  EXPECT_FALSE(CanTap("developerButton"));
}

TEST_F(DeveloperPanelTest, Cheats) {
  Play();
  Tap("settingsButton");
  Wait(0.3);
  Tap("developerButton");
  Wait(0.3);
  EXPECT_FALSE(CanTap("lab_speedUp"));
  const double rubies = Rubies();
  for (const char* cheat :
       {"rubies", "toys_100", "open_pumps", "open_barrels", "openAllLoc", "autoButton", "pumpButton", "droneButton",
        "createFlyButton", "showAllBonusesButton", "getRandomChestButton"})
    Tap(cheat);
  // Exactly 100 more after all the taps, so no other cheat in the list may give or cost rubies.
  EXPECT_EQ(Rubies(), rubies + 100);
  EXPECT_TRUE(MachineUtils::IsMachineOwned(MachineType::GOLD));

  LoadScene("laboratory");
  const auto researches = ResearchesContainer::GetAll();
  const Ticks start = Clock::UtcTicks();
  ResearchUtils::SetStartResearchTime(researches.front().type, start);
  OpenPanel();
  Tap("lab_speedUp");
  // The cheat moves the saved start 10 minutes into the past. The last research was not started
  // and must keep its 0, so the list needs at least two.
  EXPECT_EQ(ResearchUtils::GetResearchStartTime(researches.front().type), start - 10 * kTicksPerMinute);
  EXPECT_EQ(ResearchUtils::GetResearchStartTime(researches.back().type), 0);

  Tap("turnOffUIButton");
  EXPECT_FALSE(CanTap("settingsButton"));
  // With the interface turned off the key still opens the panel, and closing the panel brings the
  // interface back.
  OpenPanel();
  Tap("close");
  EXPECT_TRUE(CanTap("settingsButton"));
}

TEST_F(DeveloperPanelTest, CompletesTheTaskNearestItsEnd) {
  Play();
  std::vector<Ref<const Task>> active;
  for (const auto& task : TasksContainer::GetCurrentTasksList()) {
    if (!task->IsActive()) continue;
    // Puts all active tasks back to the start, so that the one advanced below is clearly the
    // nearest to its end.
    task->ResetProgress();
    active.push_back(task);
  }
  const CollectingTask* nearest = nullptr;
  for (const auto& task : active) {
    nearest = dynamic_cast<const CollectingTask*>(task.Get());
    // With a count of 1, one short of the end would be 0, the same as the reset tasks. With a
    // count of 5 it is 4, ahead of them all.
    if (nearest != nullptr && nearest->FinishCount() > 1) break;
  }
  ASSERT_NE(nearest, nullptr);
  OpenPanel();
  TaskUtils::SetTaskProgress(nearest->Type(), nearest->FinishCount() - 1, nearest->Level());
  Tap("executeFirstTaskButton");
  for (const auto& task : active) EXPECT_EQ(task->IsActive(), task.Get() != nearest) << EnumName(task->Type());
}

TEST_F(DeveloperPanelTest, TheLeverAndTheForgeAreWorkedOnlyWhereTheyStand) {
  Play("mid", "home", [] { MachineUtils::SetActiveMachine(MachineType::BIG_OIL_EVENT); });
  OpenPanel();
  EXPECT_FALSE(CanTap("forge_detail"));
  for (const bool on : {true, false}) {
    // The first tap turns the lever's automatic state on and the second turns it off.
    Tap("eventAuto");
    EXPECT_EQ(The<SwipeChargingMachineActionDetector>().GetCustomAutoState(), on);
  }

  LoadScene("forge");
  for (const char* control : {"order", "start"}) {
    Tap(control);
    Wait(0.3);
  }
  // Shows that no item is there yet, so the one found at the end comes from the panel's button.
  ASSERT_FALSE(Scenes::Find<ForgeItem>());
  OpenPanel();
  EXPECT_FALSE(CanTap("eventAuto"));
  Tap("forge_detail");
  EXPECT_TRUE(Scenes::Find<ForgeItem>());
}

TEST_F(DeveloperPanelTest, TheHeartbeatLogsUntilSIsPressed) {
  Play();
  OpenPanel();
  Scenes::FindNamed("heartbeat")->SetActive(true);
  EXPECT_THAT(LogOf(0.3), testing::HasSubstr("YO"));
  PressKey('s');
  // Gives the key press time to take effect before the next capture begins.
  Frames(2);
  EXPECT_THAT(LogOf(0.3), testing::Not(testing::HasSubstr("YO")));
}

}  // namespace
}  // namespace Korvane::Gushmore
