/*
 * Adds the contracts stage, which takes the player from home to the bank, through signing a first
 * contract, and back home. The notice for selling oil is set by the first step and completed by
 * the fifth, so it stays up across the dialogs in between. Dialog class names link the steps to
 * the sell and contract dialogs.
 */
#include "engine/scene/scenes.h"
#include "locations/bank/sell_oil_dialog.h"
#include "locations/contracts/contract_utils.h"
#include "locations/scene/common_location_controller.h"
#include "tutorial/pointers/open_dialogs.h"
#include "tutorial/pointers/tutorial_presenter.h"
#include "tutorial/scenarios/main_branch_container.h"
#include "tutorial/scenarios/step_vocabulary.h"

namespace Korvane::Gushmore {

using namespace StepVocabulary;

namespace {

// The sell dialog is used without a check, so this may be asked only while that dialog is in the
// scene.
DialogControl ContractOffer() {
  const Ref<Button> button = Scenes::Find<SellOilDialog>()->GetContractButton();
  return {button->GetObject(), button};
}

}  // namespace

void MainBranchContainer::AddContracts() {
  Add(Step::NEED_TO_IMPROVE_PRODUCTION, Trigger::LOCATION_TRANSITION)
      .SetTargetLocationType(Place::BANK)
      .SetWorkingLocation(Place::HOME)
      .SetSkinnedCharacter(Asks(Skin::HOME, Side::LEFT, "help_face_sell_200"))
      .LeadToButton(Control::BANK_BUTTON, Arrow::BANK_ARROW, Above(120))
      .SetOnBeginCallback([this] {
        _noticeController.SetNotice(TaskType::SELL_20_OIL);
        Report({"tutor_collect_oil_complete"});
      });

  // Contracts are opened as the sell dialog appears, ahead of the step that points at the contract
  // button inside it. That step opens them once more when it completes.
  Add(Step::WAIT_UNTIL_SELL_OIL_DIALOG_APPEAR, Trigger::DIALOG_OPEN)
      .SetDialogClassName("SellOilDialog")
      .SetOnCompleteCallback([] { Open(Feature::EXTENSION_CONTRACTS); });

  Add(Step::MEET_WITH_CONTRACTS, Trigger::CONTRACT_SIGN)
      .SetWorkingLocation(Place::BANK)
      .SetSkinnedCharacter({.skinType = Skin::BANK,
                            .skinPosition = Side::RIGHT_LOWER,
                            .messageKey = "help_contract_1",
                            .skipable = false,
                            .withoutBlackout = true,
                            .withoutGraphicRaycaster = true})
      .SetOnBeginCallback([this] {
        // `Vec2{}` still counts as a value, so the copy stands at that fixed point in the world.
        // Leaving `standAt` out would put it over the button itself.
        _presenter.PointInDialog(
            {.dialog = "SellOilDialog", .find = ContractOffer, .arrow = {{-50, 120}}, .standAt = Vec2{}});
        // The first contract step is reported as started and completed together, so no time passes
        // between the two.
        Report({"tutor_contract_start", "tutor_contract_step1_start", "tutor_contract_step1_complete",
                "tutor_contract_step2_start"});
      })
      .SetOnCompleteCallback([] { Open(Feature::EXTENSION_CONTRACTS); });

  // The dependency is true when no such dialog is open, a state in which there is no closing left
  // to wait for.
  Add(Step::WAIT_TO_CLOSE_CONTRACT_WINDOW, Trigger::DIALOG_CLOSE)
      .SetDialogClassName("CompleteContractDialog")
      .SetCustomDependency([] { return !FindOpenDialog("CompleteContractDialog"); })
      .SetOnBeginCallback([] {
        Report({"tutor_contract_step2_complete", "tutor_contract_step3_start"});
      });

  // The dependency is true away from the bank or while contracts are disabled, when there is no
  // contract button here to explain.
  Add(Step::HOW_TO_USE_CONTRACTS, Trigger::TUTORIAL_BUTTON_PRESSED)
      .SetWorkingLocation(Place::BANK)
      .SetSkinnedCharacter(Asks(Skin::BANK, Side::RIGHT, "help_contract_2"))
      .LeadToButton(Control::CONTRACT_BUTTON, Arrow::CONTRACT_ARROW, Below(120))
      .SetCustomDependency([] { return CurrentLocation() != Place::BANK || !ContractUtils::IsEnabled(); })
      .SetOnCompleteCallback([this] {
        UnfadeContractButton();
        _noticeController.SetNoticeCompleted(TaskType::SELL_20_OIL);
      });

  // The bank button works both ways: at home it led to the bank, and here the same control leads
  // back. No character speaks, only the arrow points.
  Add(Step::COMEBACK_HOME_AFTER_CONTRACT_LISTENER, Trigger::LOCATION_TRANSITION)
      .SetTargetLocationType(Place::HOME)
      .SetWorkingLocation(Place::BANK)
      .LeadToButton(Control::BANK_BUTTON, Arrow::BANK_ARROW, Above(120))
      .SetOnBeginCallback([] {
        Report({"tutor_contract_step3_complete", "tutor_contract_home_start"});
      });
}

}  // namespace Korvane::Gushmore
