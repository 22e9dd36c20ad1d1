/*
 * Judges from flags in the save whether the player has learnt the game before. The first check
 * looks for any legacy help flag; later calls ask TutorialUtils about one finished step instead.
 */
#include "tutorial/model/tutorial_migration_service.h"

#include <algorithm>

#include "core/boot/context.h"
#include "engine/base/format.h"
#include "tutorial/model/tutorial_type.h"
#include "tutorial/model/tutorial_utils.h"

namespace Korvane::Gushmore {
namespace {

constexpr const char* kMigrationKey = "TutorialMigrationService_MIGRATION_KEY";
constexpr const char* kCompletionKey = "TUTORIAL_COMPLETITION_KEY_[2.1.0]";

bool WasLegacyHelpShown() {
  return std::ranges::any_of(EnumValues<TutorialType>(), [](TutorialType step) {
    return step != TutorialType::NONE && Context::DataHelper().GetLong(Concat("PREF_SHOWN_PREFIX", step)) != 0;
  });
}

}  // namespace

bool TutorialMigrationService::ContainsInstanceOfLegacyTutor(bool isFirstRun) {
  AbstractDataHelper& store = Context::DataHelper();
  if (isFirstRun || store.GetLong(kMigrationKey) != 1) {
    const bool isLegacy = !isFirstRun && WasLegacyHelpShown();
    store.SetLong(kMigrationKey, 1);
    // Closes the later check for a save without legacy flags. For a legacy save the key is left as
    // it is, so while it reads 0, one later call can return true again.
    if (!isLegacy) store.SetLong(kCompletionKey, 1);
    return isLegacy;
  }

  const bool knowsBasics = TutorialUtils::IsFinished(TUTOR_BRANCH::MAIN, TUTOR_NAME_ID::MEET_WITH_STATISTIC);
  if (!knowsBasics || store.GetLong(kCompletionKey) != 0) return false;
  store.SetLong(kCompletionKey, 1);
  return true;
}

}  // namespace Korvane::Gushmore
