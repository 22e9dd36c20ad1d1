#pragma once

#include "events/sand_dunes/oil_event_fountain_controller.h"
#include "events/sand_dunes/upgrade_event_machine_button.h"

namespace Korvane::Gushmore {

/// The dunes' own buttons: the pass, the event's shop, the skip and the machine's upgrade.
class SandDunesLocationController final : public Component {
 public:
  void Declare(Fields& fields) override;

  void ShowBattlePass() const;
  void ShowEventPremShop() const;
  void UpgradeMachine() const { _upgradeMachineButton->TryPurchaseUpgrade(); }
  /// Spends a skip on two hours of the machine and of the running mini pumps.
  void SkipExtractPumps() const;

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void UpdateCount() const;

  Ref<Button> _battlePassButton;
  Ref<Button> _premShopButton;
  Ref<Button> _skipExtract;
  Ref<Text> _skipCount;
  Ref<UpgradeEventMachineButton> _upgradeMachineButton;
  Ref<OilEventFountainController> _fountains;
};

}  // namespace Korvane::Gushmore
