/*
 * Runs the player's first visit to the mine: into the minigame, out of it again, then a welcome
 * with a gift of tools. Its first step reaches beyond this branch, because completing it opens the
 * casino and meets the condition of the casino step on the map.
 */
#include "engine/scene/scenes.h"
#include "extraction/upgrades/location_upgrade_utils.h"
#include "locations/mine/mine_utils.h"
#include "locations/table/location_utils.h"
#include "tutorial/pointers/tutorial_arrow.h"
#include "tutorial/scenarios/location_branch_containers.h"
#include "tutorial/scenarios/step_vocabulary.h"

namespace Korvane::Gushmore {

using namespace StepVocabulary;

MineBranchContainer::MineBranchContainer() : IBranchContainer(TUTOR_BRANCH::MINE, TUTOR_SUBBRANCH::MINE_SUBBRANCH) {
  // The character is spelled out field by field because Asks takes no cloud offset; otherwise it
  // matches what Asks would give. The train upgrade added here comes on top of the one from
  // MINE_UNLOCK, which makes two.
  Add(Step::MEETING_WITH_MINE_MINIGAME, Trigger::TUTORIAL_BUTTON_PRESSED)
      .SetWorkingLocation(Place::MINE)
      .SetSkinnedCharacter({.skinType = Skin::MINE_MAN,
                            .skinPosition = Side::RIGHT,
                            .messageKey = "help_mine_go_underground",
                            .skipable = false,
                            .offsetCloud = {-170, 82}})
      .LeadToButton(Control::MINE_MINIGAME_BUTTON, Arrow::MINE_MINIGAME_ARROW, Above(135))
      .SetOnBeginCallback([] { LocationUpgradeUtils::AppendUpgrades(LocationUpgradeType::MINE_TRAIN, 1); })
      .SetOnCompleteCallback([] {
        // The arrow may already be gone, hence the check before it is destroyed.
        if (const auto arrow = Scenes::Find<TutorialArrow>()) arrow->ForceDestroy();
        LocationUtils::SetOpened(Place::CASINO, true);
      });

  // Has no place, character or callbacks and simply holds until the minigame is closed.
  Add(Step::WAITING_MINIGAME_DIALOG_CLOSE, Trigger::MINE_GAME_CLOSED);

  Add(Step::WAITING_MINE_LOCATION_UPGRADES, Trigger::CHARACTER_INFO_READED)
      .SetWorkingLocation(Place::MINE)
      .SetSkinnedCharacter(Tells(Skin::MINE_MAN, Side::RIGHT, "help_mine_welcome"))
      .SetOnCompleteCallback([] {
        // With the pick granted by MINE_UNLOCK, the tutorial gives two picks in all, but one
        // dynamite of each size.
        MineUtils::AppendPicksAmount(1);
        MineUtils::AppendSmallDynamitesAmount(1);
        MineUtils::AppendBigDynamitesAmount(1);
      });
}

}  // namespace Korvane::Gushmore
