/*
 * Adds the equipment stage: open the equipment dialog, hear about renting, rent the cactus machine
 * and close the dialog. Completing the rent also starts the special offers, in one of two ways
 * that depend on whether a location is current.
 */
#include "engine/scene/scenes.h"
#include "locations/home/home_location.h"
#include "locations/scene/common_location_controller.h"
#include "progression/equipment/custom_view_item.h"
#include "shop/offers/offer_utils.h"
#include "tutorial/pointers/tutorial_presenter.h"
#include "tutorial/scenarios/main_branch_container.h"
#include "tutorial/scenarios/step_vocabulary.h"

namespace Korvane::Gushmore {

using namespace StepVocabulary;

namespace {

// Shared by the step that waits for the dialog to open, the pointer inside it and the step that
// waits for it to close; the three must name the same class.
constexpr const char* kEquipmentDialog = "CustomItemsDialog";

// Gives an empty control while the row is absent, so the presenter asks again on the next frame.
DialogControl CactusRow() {
  for (const auto& row : Scenes::FindAll<CustomViewItem>()) {
    if (row->GetMachineType() == MachineType::CACTUS) return {row->GetObject(), row->GetButton()};
  }
  return {};
}

/// For a player whose tutorial is completed while the game starts.
void StartOffersUnseen() {
  OfferUtils::StartUnseen(OfferType::VIP_OFFER);
  OfferUtils::StartUnseen(OfferType::NEW_PLAYERS_OFFER);
  Context::DataHelper().SetLong(HomeLocation::FIRST_TIME_SPECIAL_OFFERS_SHOWN, 1);
}

}  // namespace

void MainBranchContainer::AddEquipment() {
  Add(Step::MEET_WITH_EQUIPMENT, Trigger::DIALOG_OPEN)
      .SetDialogClassName(kEquipmentDialog)
      .SetWorkingLocation(Place::HOME)
      .SetSkinnedCharacter(Asks(Skin::HOME, Side::LEFT, "help_home_custom_items_description"))
      .LeadToButton(Control::EQUIPMENT_BUTTON, Arrow::EQUIPMENT_ARROW, Above(120))
      .SetOnBeginCallback([this] {
        // Clears leftover notices from the stages before, so none of them stays up over the
        // equipment steps.
        _noticeController.RemoveAllTaskSilent();
        Open(Feature::EXTENSION_CHANGE_EQUIPMENT);
        Report({"tutor_change_start", "tutor_change_step1_start"});
      });

  Add(Step::PROFFESSOR_PURPOSE_ADS_EQUIPMENT, Trigger::CHARACTER_INFO_READED)
      .SetWorkingLocation(Place::HOME)
      .SetSkinnedCharacter(Tells(Skin::HOME, Side::RIGHT, "help_rent_pump"))
      .SetOnBeginCallback([] {
        Report({"tutor_change_step1_complete", "tutor_change_step2_start"});
      });

  // Completion may come while the game starts, before there is a location to show an offer in.
  // Both offers are then started unseen; otherwise only the VIP offer is presented. The step ends
  // on the activation of a rent, whichever row it came from.
  Add(Step::APPLY_ADS_EQUIPMENT, Trigger::ACTIVATE_RENT)
      .SetOnBeginCallback([this] { _presenter.PointInDialog({.dialog = kEquipmentDialog, .find = CactusRow}); })
      .SetOnCompleteCallback(
          [] { CurrentLocation() == Place::NONE ? StartOffersUnseen() : OfferUtils::Present(OfferType::VIP_OFFER); });

  // Cross promotion is opened only after the dialog has closed.
  Add(Step::CLOSE_EQUIPMENT_DIALOG, Trigger::DIALOG_CLOSE)
      .SetDialogClassName(kEquipmentDialog)
      .SetOnBeginCallback([] {
        Report({"tutor_change_step2_complete", "tutor_change_complete"});
      })
      .SetOnCompleteCallback([] { Open(Feature::EXTENSION_CROSS_PROMO); });
}

}  // namespace Korvane::Gushmore
