/*
 * Guides the player on the map to the mine, the casino and the laboratory. The casino and
 * laboratory steps are tied to other branches: their unlock conditions ask whether a given step of
 * the MINE or CASINO branch is finished. Renaming or removing those steps elsewhere would keep
 * these from unlocking.
 */
#include "extraction/upgrades/location_upgrade_utils.h"
#include "locations/mine/mine_utils.h"
#include "locations/table/location_utils.h"
#include "tutorial/model/tutorial_utils.h"
#include "tutorial/scenarios/main_branch_container.h"
#include "tutorial/scenarios/step_vocabulary.h"

namespace Korvane::Gushmore {

using namespace StepVocabulary;

void MainBranchContainer::AddSpecialPlaces() {
  // Beginning closes the mine, clears its visits and restarts its wait; arriving on the map
  // completes the step. The completion hands over the mine's starting goods and sets the wait for
  // BIG_CITY going, so both hang on that transition.
  Add(Step::MINE_UNLOCK, Trigger::LOCATION_TRANSITION)
      .SetTargetLocationType(Place::MAP)
      .SetOnBeginCallback([] { RestartUnlock(Place::MINE); })
      .SetOnCompleteCallback([] {
        LocationUpgradeUtils::ApplyFirstRequiredLocationUpgrade(Place::MINE);
        LocationUpgradeUtils::AppendUpgrades(LocationUpgradeType::MINE_TRAIN, 1);
        LocationUtils::StartUnlock(Place::BIG_CITY);
        MineUtils::AppendPicksAmount(1);
      });

  // Completes when the message has been read, not when the mine is entered, so the arrow is set on
  // its own instead of through LeadToButton.
  Add(Step::MINE_MEETING_IN_MAP, Trigger::CHARACTER_INFO_READED)
      .SetWorkingLocation(Place::MAP)
      .SetSkinnedCharacter(Tells(Skin::MINE_MAN, Side::RIGHT, "help_mine_unlock_started"))
      .HighlightTutorialButton(Control::MINE_LOCATION_BUTTON, false)
      .SetTutorialArrow(Arrow::MINE_LOCATION_ARROW, Control::MINE_LOCATION_BUTTON, Above(135), true);

  // The mine minigame step that this one waits for also opens the casino when it completes, so the
  // location is open by the time the player is sent there.
  Add(Step::MOVE_TO_CASINO, Trigger::TUTORIAL_BUTTON_PRESSED)
      .SetTargetLocationType(Place::CASINO)
      .SetWorkingLocation(Place::MAP)
      .SetSkinnedCharacter(Asks(Skin::ROBOT, Side::LEFT, "casino_open_help"))
      .LeadToButton(Control::CASINO_LOCATION_BUTTON, Arrow::CASINO_LOCATION_ARROW, Above(135))
      .SetCustomUnlockType(
          [] { return TutorialUtils::IsFinished(TUTOR_BRANCH::MINE, Step::MEETING_WITH_MINE_MINIGAME); });

  // A start of the game completes this step without beginning it.
  const auto openFly = [] { Open(Feature::EXTENSION_FLY); };
  // In an ordinary run openFly is called twice, and the second call just sets the same OPEN state
  // again.
  Add(Step::PROFFESSOR_OPEN_LABORATORY_TO_YOU, Trigger::CHARACTER_INFO_READED)
      .SetWorkingLocation(Place::MAP)
      .SetSkinnedCharacter(Tells(Skin::PROFFESSOR, Side::RIGHT, "help_laboratory_unlock_started"))
      .HighlightTutorialButton(Control::LABORATORY_LOCATION_BUTTON, false)
      .SetTargetButtonType(Control::LABORATORY_LOCATION_BUTTON)
      .SetCustomUnlockType([] { return TutorialUtils::IsFinished(TUTOR_BRANCH::CASINO, Step::MEET_WITH_FREE_TICKETS); })
      .SetOnBeginCallback(openFly)
      .SetOnCompleteCallback(openFly);
}

}  // namespace Korvane::Gushmore
