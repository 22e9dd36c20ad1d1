/*
 * Runs researches through the laboratory's list and checks what they hand over, when, and where
 * their rows end up. Time passes either with the list open or between two launches, so both the
 * countdown in a row and the catching up after a restart are covered. Two tests add a progress
 * reset, after which an old research must neither block a new one nor give its item back.
 */
#include "core/boot/context.h"
#include "core/reset/progress_reset_utils.h"
#include "core/wallet/counter_manager.h"
#include "engine/text/text.h"
#include "extraction/containers/home_container_utils.h"
#include "extraction/machines/machine_utils.h"
#include "progression/research/research_item_view.h"
#include "progression/research/research_utils.h"
#include "support/game_test.h"
#include "ui/lists/recycle_list_view.h"

namespace Korvane::Gushmore {

namespace {

class ResearchDialogTest : public GameTest {
 protected:
  static std::string TitleAt(int row) {
    // Row 0 is the top of the list, so a different title at the same index means that the order
    // has changed.
    return The<RecycleListView>().RowAt(row)->Find("title")->Get<Text>()->GetText();
  }
  static std::string FirstTitle() { return TitleAt(0); }

  void OpenList() {
    Tap("researchesButton");
    Wait(0.3);
  }
};

TEST_F(ResearchDialogTest, AResearchIsPaidForAndCompletesWhileAway) {
  // Exactly the price of the research, so paying leaves 0.
  Play("mid", "laboratory", [] { Context::Wallet().SetCounterValue(CounterType::LABORATORY_VALUES, 20); });
  OpenList();
  ASSERT_EQ(Controls("research").size(), 1U);
  Tap("research");
  EXPECT_EQ(Context::Wallet().GetCounterValue(CounterType::LABORATORY_VALUES), 0);
  EXPECT_EQ(TitleAt(0), "Shaker barrel") << "a started research moves up to the running ones at once";
  EXPECT_EQ(TitleAt(1), "Shaker pump");
  EXPECT_EQ(TextOf("timer/label"), "60:00");

  // One second more than the hour that the research takes.
  Restart(3601, "laboratory");
  EXPECT_TRUE(HomeContainerUtils::IsHomeContainerOwned(HomeContainerType::ACCELEROMETER));
  OpenList();
  EXPECT_TRUE(Shows("Done"));
}

TEST_F(ResearchDialogTest, ACountdownEndsOnlyItsOwnResearchAndMovesItToTheTop) {
  Play("mid", "laboratory", [] {
    ResearchUtils::StartResearch(ResearchType::PUMP_CLICK);
    // Started 30 minutes ago, this research has 1800 seconds left, while the one started just now
    // has 3600. Skipping 1800 seconds must therefore end the cowboy pump alone.
    ResearchUtils::SetStartResearchTime(ResearchType::PUMP_COWBOY, Clock::UtcTicks() - 30 * kTicksPerMinute);
  });
  OpenList();
  EXPECT_EQ(FirstTitle(), "Button pump");

  // The rows now serve other researches, and the hour ends out of sight.
  Wheel({360, 700}, -30);
  Wait(0.5);
  Skip(1800);
  Wheel({360, 700}, 30);
  Wait(0.5);
  EXPECT_EQ(FirstTitle(), "Cowboy pump");
  EXPECT_TRUE(MachineUtils::IsMachineOwned(MachineType::COWBOY));
  EXPECT_EQ(ResearchUtils::GetCompletedCount(), 1);
}

TEST_F(ResearchDialogTest, AResearchRepeatedAfterAProgressResetCompletesInTheBackground) {
  Play("mid", "laboratory", [] { ResearchUtils::SetCompleted(ResearchType::PUMP_CLICK, true); });
  // The first completion has already been marked as shown. That mark must not keep the repeated
  // research from handing over its pump after the reset.
  ASSERT_TRUE(ResearchUtils::IsCompleteMessageShown(ResearchType::PUMP_CLICK));
  ProgressResetUtils::ResetProgress();
  Wait(1.1);
  ASSERT_FALSE(MachineUtils::IsMachineOwned(MachineType::CLICK));

  ResearchUtils::StartResearch(ResearchType::PUMP_CLICK);
  Restart(3601);
  EXPECT_TRUE(MachineUtils::IsMachineOwned(MachineType::CLICK));
}

TEST_F(ResearchDialogTest, AResearchFinishedInTheBackgroundIsLostToAProgressReset) {
  Play("mid", "laboratory", [] {
    ResearchUtils::StartResearch(ResearchType::PUMP_CLICK);
    ResearchUtils::StartResearch(ResearchType::BARREL_CLICK);
  });
  Restart(1800, "laboratory");
  // The barrel is granted while its research is only half done, so the reset meets one item from a
  // finished research and one that was owned before its research ended.
  HomeContainerUtils::SetHomeContainerOwned(HomeContainerType::CLICK, true);
  // 1800 + 1801 seconds take both researches one second past their hour.
  Restart(1801, "laboratory");
  ASSERT_TRUE(MachineUtils::IsMachineOwned(MachineType::CLICK));

  ProgressResetUtils::ResetProgress();
  EXPECT_EQ(ResearchUtils::GetAndUpdateState(ResearchType::PUMP_CLICK), ResearchState::UNLOCKED);
  EXPECT_EQ(ResearchUtils::GetAndUpdateState(ResearchType::BARREL_CLICK), ResearchState::UNLOCKED);
  // Opening the list brings the researches' rows to life, and a start time left over from before
  // the reset would hand the items over again here.
  OpenList();
  Frames(2);
  EXPECT_FALSE(MachineUtils::IsMachineOwned(MachineType::CLICK));
  EXPECT_FALSE(HomeContainerUtils::IsHomeContainerOwned(HomeContainerType::CLICK));
}

TEST_F(ResearchDialogTest, AShortenedCountdownEndsTheResearchSooner) {
  Play("mid", "laboratory", [] { ResearchUtils::StartResearch(ResearchType::PUMP_CLICK); });
  OpenList();
  // 50 of the 60 minutes pass, so taking 10 off the countdown ends it at once.
  Skip(50 * 60);
  Frames(2);
  EXPECT_FALSE(MachineUtils::IsMachineOwned(MachineType::CLICK));
  The<RecycleListView>().RowAt(0)->Get<ResearchItemView>()->Decrease10Min();
  Frames(2);
  EXPECT_TRUE(MachineUtils::IsMachineOwned(MachineType::CLICK));
}

}  // namespace

}  // namespace Korvane::Gushmore
