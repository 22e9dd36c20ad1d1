/*
 * Checks the rules of a forge job on a clock that the tests move by hand, without a scene. Time
 * alone turns a job from in progress to completed, but the forge stays taken until ClearState, and
 * the job counts only through ReportCompletion.
 */
#include "progression/forge/forge_utils.h"
#include "support/rules_test.h"

namespace Korvane::Gushmore {
namespace {

using ForgeUtilsTest = RulesTest;

bool StartGoldJob() { return ForgeUtils::StartCreatePart(ConstructorType::GOLD, ConstructorPartType::PART_07); }

TEST_F(ForgeUtilsTest, AJobTakesAnHourAndBlocksTheForgeUntilPickedUp) {
  ASSERT_TRUE(ForgeUtils::StartCreatePart(ConstructorType::SILVER, ConstructorPartType::PART_03));
  // One tick before the hour the job still runs; the next tick completes it.
  Advance(kTicksPerHour - 1);
  EXPECT_EQ(ForgeUtils::GetState(), ForgeDetailState::IN_PROGRESS);
  EXPECT_FALSE(StartGoldJob());
  Advance(1);
  EXPECT_EQ(ForgeUtils::GetState(), ForgeDetailState::COMPLETED);
  EXPECT_FALSE(StartGoldJob());
  EXPECT_EQ(ForgeUtils::GetCurrentConstructorPart().constructor, ConstructorType::SILVER);
  EXPECT_EQ(ForgeUtils::GetCurrentConstructorPart().part, ConstructorPartType::PART_03);

  ForgeUtils::ClearState();
  EXPECT_TRUE(StartGoldJob());
}

TEST_F(ForgeUtilsTest, EachJobCountsOnceAndOnlyWhenReported) {
  const auto& completions = Record(MessengerKeys::FORGE_CREATION_COMPLETED);
  for (const int job : {1, 2}) {
    StartGoldJob();
    Advance(kTicksPerHour);
    EXPECT_EQ(ForgeUtils::GetCompletedCount(), job - 1);
    ForgeUtils::ReportCompletion();
    // Neither a second report nor one made after the forge is cleared may count. The second round
    // shows that a new job does count again.
    ForgeUtils::ReportCompletion();
    ForgeUtils::ClearState();
    ForgeUtils::ReportCompletion();
    EXPECT_EQ(ForgeUtils::GetCompletedCount(), job);
    EXPECT_EQ(std::ssize(completions), job);
  }
}

}  // namespace
}  // namespace Korvane::Gushmore
