/*
 * Adds the steps to the "early" preset that clear away first-run obstacles. One marks the tutorial
 * as finished and opens the game's features, the other records one-time questions as already
 * answered. Presets that build on "early" get both.
 */
#include "core/boot/context.h"
#include "core/extensions/game_extension_utils.h"
#include "core/sessions/constants.h"
#include "driver/presets.h"
#include "engine/base/preferences.h"
#include "tutorial/model/tutorial_migration_service.h"
#include "tutorial/model/tutorial_utils.h"

namespace Korvane::Gushmore {
namespace {

/// Steps are numbered branch by branch.
TUTOR_BRANCH BranchOf(TUTOR_NAME_ID step) {
  using enum TUTOR_NAME_ID;
  // Tests run from the highest starting step down, and the first match wins. CASINO_WELCOME itself
  // fails the first test and passes the second, so it belongs to CASINO. Testing a lower start
  // earlier would swallow the branches above it, and a new branch needs its own line at the right
  // place.
  if (step >= SMITH_WELCOME) return TUTOR_BRANCH::SMITH;
  if (step >= CASINO_WELCOME) return TUTOR_BRANCH::CASINO;
  if (step >= JUNGLE_WELCOME) return TUTOR_BRANCH::JUNGLE;
  if (step >= LABORATORY_WECLOME) return TUTOR_BRANCH::LABORATORY;
  if (step >= MEETING_WITH_MINE_MINIGAME) return TUTOR_BRANCH::MINE;
  return TUTOR_BRANCH::MAIN;
}

void FinishTutorial() {
  TutorialMigrationService::ContainsInstanceOfLegacyTutor(/*isFirstRun=*/true);
  for (const TUTOR_NAME_ID step : EnumValues<TUTOR_NAME_ID>()) {
    // These two values are markers and not steps, so they are not marked as finished.
    if (step != TUTOR_NAME_ID::NULL_STEP && step != TUTOR_NAME_ID::ALL_COMPLETE)
      TutorialUtils::SetFinished(BranchOf(step), step, true);
  }
  for (const GameExtensionType feature : EnumValues<GameExtensionType>()) {
    if (feature != GameExtensionType::NONE)
      Context::Features().SetStateForGameExtension(feature, GameExtensionState::OPEN);
  }
}

/// So that a preset reaches home with no dialog in the way.
void AnswerOneTimeQuestions() {
  // This answer is kept in the preferences, while those below go into the saved data.
  Preferences::SetInt("GdprService.GDPR:0.0.1", 1);
  for (const char* key :
       {Constants::PRO_PASS_COMPENSATION_CHECKED, Constants::PREM_OFFER_SHOWN, Constants::NEW_PLAYER_OFFERS_SHOWN,
        "FIRST_TIME_SPECIAL_OFFERS_SHOWN", "TutorialHelpShown_LABORATORY_MEET_WITH_RESEARCH",
        "TutorialHelpShown_LABORATORY_MEET_WITH_CONSTRUCTOR", "NotificationUtils.NOTIFICATION_PERMITED_STATUS"}) {
    Context::DataHelper().SetLong(key, 1);
  }
}

// Constants in one file are initialised in order, so the tutorial step is added, and later run,
// before the questions.
const bool kTutorial = Presets::Add("early", FinishTutorial);
const bool kQuestions = Presets::Add("early", AnswerOneTimeQuestions);

}  // namespace
}  // namespace Korvane::Gushmore
