#include <vector>

#include "extraction/ruby_places/diamond_extraction_utils.h"
#include "tutorial/pointers/open_dialogs.h"
#include "tutorial/pointers/tutorial_presenter.h"
#include "tutorial/scenarios/location_branch_containers.h"
#include "tutorial/scenarios/step_vocabulary.h"
#include "ui/dialogs/three_button_dialog.h"

namespace Korvane::Gushmore {

using namespace StepVocabulary;

namespace {

/// The price stands above the middle of the question; the arrow keeps to the right of it.
constexpr ArrowData kAtYes{{40, 100}};

void OpenStore() { Open(Feature::EXTENSION_JUNGLE_STORE); }

void HideUpgrades() {
  if (const auto list = FindOpenDialog(kUpgradesDialog)) list->Hide();
}

void CloseStore() {
  HideUpgrades();
  Close(Feature::EXTENSION_JUNGLE_STORE);
}

}  // namespace

JungleBranchContainer::JungleBranchContainer(TutorialPresenter& presenter)
    : IBranchContainer(TUTOR_BRANCH::JUNGLE, TUTOR_SUBBRANCH::JUNGLE_SUBBRANCH), _presenter(presenter) {
  Add(Step::JUNGLE_WELCOME, Trigger::CHARACTER_INFO_READED)
      .SetWorkingLocation(Place::JUNGLE)
      .SetSkinnedCharacter(Tells(Skin::JUNGLE_MAN, Side::RIGHT, "help_face33_jungle_visit"))
      .SetOnCompleteCallback(OpenStore);

  Add(Step::JUNGLE_WELL_PURCHASED, Trigger::LOCATION_UPGRADE_PURCHASE)
      .SetLocationUpgradeType(LocationUpgradeType::JUNGLE_WELL)
      .SetOnCompleteCallback(CloseStore);
  AddStart(DiamondExtractionPlace::WELL, Step::JUNGLE_MEET_WITH_WELL_RUBIN_MINING,
           Step::JUNGLE_MEET_WITH_WELL_RUBIN_MINING_DIALOG, Control::JUNGLE_WELL_BUTTON, Arrow::JUNGLE_WELL_ARROW);

  Add(Step::JUNGLE_MINE_PURCHASED, Trigger::LOCATION_UPGRADE_PURCHASE)
      .SetLocationUpgradeType(LocationUpgradeType::JUNGLE_TRAILER)
      .SetOnBeginCallback(OpenStore)
      .SetOnCompleteCallback(CloseStore);
  AddStart(DiamondExtractionPlace::TRAILER, Step::JUNGLE_MEET_WITH_MINE_RUBIN_MINING,
           Step::JUNGLE_MEET_WITH_MINE_RUBIN_MINING_DIALOG, Control::JUNGLE_MINE_BUTTON, Arrow::JUNGLE_MINE_ARROW);

  Add(Step::JUNGLE_MACHINE_PURCHASED, Trigger::LOCATION_UPGRADE_PURCHASE)
      .SetLocationUpgradeType(LocationUpgradeType::JUNGLE_PUMP)
      .SetOnBeginCallback(OpenStore)
      .SetOnCompleteCallback([] {
        HideUpgrades();
        // A pump that was bought out of turn finishes this step without beginning it.
        OpenStore();
      });
  AddStart(DiamondExtractionPlace::PUMP, Step::JUNGLE_MEET_WITH_MACHINE_RUBIN_MINING,
           Step::JUNGLE_MEET_WITH_MACHINE_RUBIN_MINING_DIALOG, Control::JUNGLE_MACHINE_BUTTON,
           Arrow::JUNGLE_MACHINE_ARROW);
}

void JungleBranchContainer::AddStart(DiamondExtractionPlace place, Step tap, Step confirm, Control button,
                                     Arrow arrow) {
  // A reset of progress takes the place away, and one that was started out of turn takes no tap for hours.
  const auto takesNoTap = [place] {
    const DiamondExtractionPlaceState state = DiamondExtractionUtils::GetState(place);
    return state == DiamondExtractionPlaceState::BLOCKED || state == DiamondExtractionPlaceState::IN_PROGRESS;
  };
  Add(tap, Trigger::DIALOG_OPEN)
      .SetDialogClassName(kQuestionDialog)
      .SetWorkingLocation(Place::JUNGLE)
      .SetTutorialArrow(arrow, button, Above(100), true)
      .SetOnBeginCallback([this, takesNoTap] {
        if (takesNoTap()) OpenStore();
        _presenter.Curtain().HideWhile(takesNoTap);
      });

  // Without its dialog this step is set back to the one before, so the dialog is open when it begins.
  Add(confirm, std::vector{Trigger::RUBIES_MINED_BEGIN, Trigger::DIALOG_CLOSE})
      .SetDialogClassName(kQuestionDialog)
      .SetOnBeginCallback([this] {
        if (const auto question = FindOpenDialog(kQuestionDialog).As<ThreeButtonDialog>())
          _presenter.PointAt(question->GetPositiveButton()->GetObject(), kAtYes);
      });
}

}  // namespace Korvane::Gushmore
