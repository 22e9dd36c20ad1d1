/*
 * Introduces the premium shop, the task list and the chests, mostly as pairs of steps: one leads
 * the player to a button and waits for a dialog to open, the next waits for what the player does
 * there. Features are opened from the callbacks, some at the beginning of a step and some at its
 * completion, so moving an Open between them changes when the player gets the feature. The two
 * helpers at the top serve the last step, which points inside the chests dialog.
 */
#include "casino/chest_list/chest_inventory_item_view.h"
#include "casino/chest_list/chests_dialog.h"
#include "core/text/geodata_manager.h"
#include "engine/scene/scenes.h"
#include "locations/scene/common_location_controller.h"
#include "tutorial/pointers/tutorial_presenter.h"
#include "tutorial/scenarios/main_branch_container.h"
#include "tutorial/scenarios/step_vocabulary.h"
#include "ui/dialogs/oil_dialogs_container.h"

namespace Korvane::Gushmore {

using namespace StepVocabulary;

namespace {

// Shared by the step that waits for this dialog and the one that points into it, so that both mean
// the same dialog.
constexpr const char* kChestsDialog = "ChestsDialog";

// Needs a ChestsDialog in the scene, as the result of the search is used at once.
void TurnToInventory() { Scenes::Find<ChestsDialog>()->SetInventoryPage(); }

// An empty row could not be used, and its blackout would leave no way out.
DialogControl BronzeRow() {
  // Both conditions must hold for one row: an inactive bronze row is passed over, and so is an
  // active row of another type.
  for (const auto& row : Scenes::FindAll<ChestInventoryItemView>()) {
    if (row->Type() == ChestType::BRONZE && row->Active()) return {row->GetObject(), row->GetButton()};
  }
  // No usable bronze chest gives an empty control.
  return {};
}

}  // namespace

void MainBranchContainer::AddShopTasksAndChests() {
  // There is no shop button in China.
  Add(Step::MEET_WITH_PREM_SHOP, Trigger::DIALOG_OPEN)
      .SetDialogClassName("PremShopDialog")
      .SetWorkingLocation(Place::HOME)
      .SetSkinnedCharacter(Asks(Skin::HOME, Side::LEFT, "help_prem"))
      .LeadToButton(Control::PREM_SHOP_BUTTON, Arrow::PREM_SHOP_ARROW, Below(120))
      .SetCustomDependency(GeodataManager::IsChina)
      .SetOnBeginCallback([] {
        Open(Feature::EXTENSION_PREM_SHOP);
        Report({"tutor_premshop_start"});
      })
      .SetOnCompleteCallback([] {
        // Sets the same OPEN state as the beginning did, so the shop is open even if only the
        // completion runs. The drone bonus waits for the completion.
        Open(Feature::EXTENSION_PREM_SHOP);
        Open(Feature::EXTENSION_BONUS_DRONE);
      });

  // Carries the same dependency as the step that opens the shop, so the two apply or drop out
  // together. Change one and the other must follow.
  Add(Step::WAIT_UNTIL_PREM_SHOP_WILL_BE_CLOSED, Trigger::DIALOG_CLOSE)
      .SetDialogClassName("PremShopDialog")
      .SetCustomDependency(GeodataManager::IsChina)
      .SetOnBeginCallback([] { Report({"tutor_premshop_complete"}); });

  Add(Step::MEET_WITH_TASKS, Trigger::DIALOG_OPEN)
      .SetDialogClassName("TasksListDialog")
      .SetAnyWorkingLocation()
      .SetSkinnedCharacter(Asks(Skin::HOME, Side::LEFT, "help_face9_6"))
      .LeadToButton(Control::TASK_BUTTON, Arrow::TASK_ARROW, Below(130))
      .SetOnBeginCallback([] { Report({"tutor_tasks_start"}); });

  Add(Step::WAIT_UNTIL_TASKS_WILL_BE_CLOSED, Trigger::DIALOG_CLOSE)
      .SetDialogClassName("TasksListDialog")
      .SetOnCompleteCallback([] {
        // The task list may be opened in any location, so it may also be closed away from HOME;
        // the notification dialog is then left out.
        if (CurrentLocation() == Place::HOME) Dialogs().ShowNotificationDialog();
      });

  Add(Step::MEET_WITH_CHESTS_LISTENER, Trigger::CHEST_PICKED).SetOnBeginCallback([] {
    // Opened at the beginning, so the feature is already there while the step waits for
    // CHEST_PICKED.
    Open(Feature::EXTENSION_CHESTS);
    Report({"tutor_tasks_complete"});
  });

  Add(Step::MEET_WITH_CHESTS, Trigger::DIALOG_OPEN)
      .SetDialogClassName(kChestsDialog)
      .SetWorkingLocation(Place::HOME)
      .SetSkinnedCharacter(Asks(Skin::HOME, Side::LEFT, "help_chest"))
      .LeadToButton(Control::CHEST_BUTTON, Arrow::CHEST_ARROW, Below(120))
      .SetOnBeginCallback([] {
        Report({"tutor_chest_start", "tutor_chest_step1_start"});
      });

  Add(Step::HOW_TO_CHEAT_CHESTS, Trigger::CHEST_CHEATED).SetOnBeginCallback([this] {
    _presenter.PointInDialog(
        {.dialog = kChestsDialog, .find = BronzeRow, .prepare = TurnToInventory, .settleSeconds = 0.25});
    // All four events go out as the step begins, so "tutor_chest_complete" marks the moment of the
    // hint, before CHEST_CHEATED arrives.
    Report({"tutor_chest_step1_complete", "tutor_chest_step2_start", "tutor_chest_step2_complete",
            "tutor_chest_complete"});
  });
}

}  // namespace Korvane::Gushmore
