/*
 * Checks how a tutorial step saves its progress, when it counts as finished, and when a player
 * counts as a legacy one. Step builds a new Tutor at each call, yet they share one key, so
 * progress passes between them through the store alone.
 */
#include "tutorial/model/tutor.h"
#include "support/rules_test.h"
#include "tutorial/model/tutorial_migration_service.h"
#include "tutorial/model/tutorial_utils.h"

namespace Korvane::Gushmore {
namespace {

using TutorTest = RulesTest;

constexpr const char* kStepKey = "TutorialUtils.TASK_MAIN_84";

Tutor Step(Tutor::TutorCallback onComplete = {}) {
  return {TUTOR_BRANCH::MAIN, TUTOR_SUBBRANCH::MAIN_SUBBRANCH, TUTOR_NAME_ID::MEET_WITH_STATISTIC,
          TASK_PRODUCT_TYPE::NONE, std::move(onComplete)};
}

TEST_F(TutorTest, TheCompleteCallbackRunsOncePerCompletionAfterItIsSaved) {
  std::vector<std::int64_t> savedAtCallback;
  const Tutor step = Step([&] { savedAtCallback.push_back(Store().GetLong(kStepKey)); });
  // The second call changes nothing and the third only undoes, so just the first and the fourth
  // run the callback. It reads the store itself, which shows that the 1 is saved by then.
  for (const bool finished : {true, true, false, true}) step.SetFinished(finished);
  EXPECT_THAT(savedAtCallback, testing::ElementsAre(1, 1));
}

TEST_F(TutorTest, CustomTestsRunUpToTheFirstThatHolds) {
  Tutor step = Step();
  EXPECT_FALSE(step.IsCompletedNow());

  int asked = 0;
  for (const bool answer : {false, true, true}) {
    // Setting a test adds it to the earlier ones. The first says no, the second says yes, and the
    // third is not asked, hence two calls.
    step.SetCustomDependency([&asked, answer] {
      ++asked;
      return answer;
    });
  }
  EXPECT_TRUE(step.IsCompletedNow());
  EXPECT_TRUE(step.IsFinished());
  EXPECT_EQ(asked, 2);
}

TEST_F(TutorTest, ProgressGoesWithTheSaveAndOnlyOneMeansFinished) {
  Step().SetFinished(true);
  Context::ReplaceSave({});
  EXPECT_FALSE(Step().IsFinished());
  Store().SetLong(kStepKey, 2);
  // Asking also repairs the store: the 2 is replaced by 0.
  EXPECT_FALSE(Step().IsFinished());
  EXPECT_EQ(Store().GetLong(kStepKey), 0);
}

TEST_F(TutorTest, AStepIsSavedAsNotFinishedTheFirstTimeItIsAskedAbout) {
  EXPECT_FALSE(Store().HasKey(kStepKey));
  EXPECT_FALSE(Step().IsFinished());
  EXPECT_TRUE(Store().HasKey(kStepKey));
  EXPECT_EQ(Store().GetLong(kStepKey), 0);
}

TEST_F(TutorTest, ALegacyPlayerSkipsTheTutorialOnTwoStartsAndThenNoMore) {
  Store().SetLong("PREF_SHOWN_PREFIXBIG_OIL_SKIP", 5);
  EXPECT_TRUE(TutorialMigrationService::ContainsInstanceOfLegacyTutor(false));
  // Finishing a step does not end the skipping; the second true answer does, as nothing else
  // happens before the third question.
  Step().SetFinished(true);
  EXPECT_TRUE(TutorialMigrationService::ContainsInstanceOfLegacyTutor(false));
  EXPECT_FALSE(TutorialMigrationService::ContainsInstanceOfLegacyTutor(false));
}

TEST_F(TutorTest, ANewPlayerNeverSkipsTheTutorial) {
  for (const bool isFirstRun : {true, false}) {
    Context::ReplaceSave({});
    // On a first run even a legacy key must not count.
    if (isFirstRun) Store().SetLong("PREF_SHOWN_PREFIXHELP_00", 1);
    EXPECT_FALSE(TutorialMigrationService::ContainsInstanceOfLegacyTutor(isFirstRun));
    Step().SetFinished(true);
    EXPECT_FALSE(TutorialMigrationService::ContainsInstanceOfLegacyTutor(false));
  }
}

}  // namespace
}  // namespace Korvane::Gushmore
