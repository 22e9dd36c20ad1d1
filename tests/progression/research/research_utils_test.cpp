/*
 * Checks the research rules on a clock moved by hand. A research whose hour is over stays in
 * research until SetCompleted is called, and that call is what sends the completion message. An
 * item owned by other means also makes its research completed, but does not count it.
 */
#include "progression/research/research_utils.h"
#include "extraction/machines/machine_utils.h"
#include "progression/research/researches_container.h"
#include "support/rules_test.h"

namespace Korvane::Gushmore {
namespace {

using ResearchUtilsTest = RulesTest;

TEST_F(ResearchUtilsTest, EveryResearchRunsAnHourAndHandsOverItsItemOnce) {
  const auto& completions = Record(MessengerKeys::RESEARCH_COMPLETED);
  for (const Research& research : ResearchesContainer::GetAll()) {
    SCOPED_TRACE(EnumName(research.type));
    EXPECT_EQ(ResearchUtils::GetAndUpdateState(research.type), ResearchState::UNLOCKED);
    ResearchUtils::StartResearch(research.type);
    EXPECT_EQ(ResearchUtils::GetTimeLeft(research.type), kTicksPerHour);
    // Twice the needed time, to show that the time left stops at 0 instead of going negative.
    Advance(2 * kTicksPerHour);
    EXPECT_EQ(ResearchUtils::GetTimeLeft(research.type), 0);
    EXPECT_EQ(ResearchUtils::GetAndUpdateState(research.type), ResearchState::IN_RESEARCH);

    ResearchUtils::SetCompleted(research.type, true);
    // The repeated call must not send a second message; the total of 12 after the loop would show
    // it.
    ResearchUtils::SetCompleted(research.type, true);
    EXPECT_EQ(ResearchUtils::GetAndUpdateState(research.type), ResearchState::COMPLETED);
  }
  EXPECT_EQ(completions.size(), 12U);
}

TEST_F(ResearchUtilsTest, APumpOwnedOtherwiseIsCompletedButCountsOnlyOnceMarked) {
  MachineUtils::SetMachineOwned(MachineType::CLICK, true);
  const ResearchType type = ResearchesContainer::Get(MachineType::CLICK)->type;
  EXPECT_EQ(ResearchUtils::GetAndUpdateState(type), ResearchState::COMPLETED);
  EXPECT_EQ(ResearchUtils::GetCompletedCount(), 0);
  // The count follows this mark, not the ownership of the pump.
  ResearchUtils::SetCompleteMessageShown(type);
  EXPECT_EQ(ResearchUtils::GetCompletedCount(), 1);
}

}  // namespace
}  // namespace Korvane::Gushmore
