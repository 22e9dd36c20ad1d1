/*
 * Puts the main branch together from its stages and holds the pointers that several stages share.
 * Steps are played in the order in which they are added, so the calls in the constructor set the
 * course of the whole branch.
 */
#include "tutorial/scenarios/main_branch_container.h"

#include "core/boot/in_game_services_handler.h"
#include "engine/scene/scenes.h"
#include "extraction/upgrades/location_upgrade.h"
#include "extraction/upgrades/location_upgrade_utils.h"
#include "extraction/upgrades_dialog/location_upgrade_item_view.h"
#include "locations/contracts/contract_controller.h"
#include "tutorial/pointers/open_dialogs.h"
#include "tutorial/pointers/tutorial_presenter.h"
#include "tutorial/scenarios/step_vocabulary.h"

namespace Korvane::Gushmore {

using namespace StepVocabulary;

MainBranchContainer::MainBranchContainer(TutorialPresenter& presenter)
    : IBranchContainer(TUTOR_BRANCH::MAIN, TUTOR_SUBBRANCH::MAIN_SUBBRANCH), _presenter(presenter) {
  AddFirstSale();
  AddBarrel();
  AddCollecting();
  AddContracts();
  AddPump();
  AddDesert();
  AddEquipment();
  AddShopTasksAndChests();
  AddSpecialPlaces();
  _noticeController.Setup();
}

void MainBranchContainer::PointAtUpgrade(LocationUpgradeType upgrade) {
  // The presenter keeps this search and asks it again on later frames, so the upgrade is captured
  // by value. The price is checked on each call, and a row is found as soon as the money is
  // enough.
  const auto findRow = [upgrade]() -> DialogControl {
    for (const auto& row : Scenes::FindAll<LocationUpgradeItemView>()) {
      if (row->GetUpgrade().type == upgrade && CanPay(LocationUpgradeUtils::GetPrice(row->GetUpgrade())))
        return {row->GetObject(), &row->GetButton()};
    }
    return {};
  };
  _presenter.PointInDialog({.dialog = kUpgradesDialog, .find = findRow});
}

void MainBranchContainer::PointAtCloseButton() {
  if (const auto list = FindOpenDialog(kUpgradesDialog))
    _presenter.PointAt(list->CloseButton()->GetObject(), Below(125));
}

void MainBranchContainer::UnfadeContractButton() {
  // The controller may be missing, in which case nothing is done.
  if (const auto contracts = InGameServicesHandler::Instance().ContractController()) contracts->UnfadeContractButton();
}

}  // namespace Korvane::Gushmore
