#pragma once

#include "progression/tutorial_goals/tutor_notice_controller.h"
#include "tutorial/scenarios/branch_container.h"

namespace Korvane::Gushmore {

/// The thread through the game, from the first drop to the laboratory. Each stage is in a file of its own.
class MainBranchContainer final : public IBranchContainer {
 public:
  explicit MainBranchContainer(TutorialPresenter& presenter);

 private:
  void AddFirstSale();
  void AddBarrel();
  void AddCollecting();
  void AddContracts();
  void AddPump();
  void AddDesert();
  void AddEquipment();
  void AddShopTasksAndChests();
  void AddSpecialPlaces();

  void PointAtUpgrade(LocationUpgradeType upgrade);
  /// Does nothing unless the list of upgrades is open.
  void PointAtCloseButton();
  static void UnfadeContractButton();

  TutorialPresenter& _presenter;
  TutorNoticeController _noticeController;
};

}  // namespace Korvane::Gushmore
