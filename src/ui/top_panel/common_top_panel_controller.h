#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "shop/offers/offer_type.h"

namespace Korvane::Gushmore {

class Bundle;
class Button;
class Text;

/// Wires the buttons and badges that every location shows around its scene.
class CommonTopPanelController final : public Component {
 public:
  void Declare(Fields& fields) override;

  /// Shows the badge of an offer that has started, or removes it once the offer is bought.
  void SetupOfferButtons(OfferType key);
  /// Both close an upgrades list that is open, and then open nothing.
  void ShowLocationUpgradesDialog();
  void ShowMachineUpgradesDialog();

 private:
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

  /// The action runs only for a tap with one finger on the screen.
  void SetupButton(const Ref<Button>& button, std::function<void()> action);
  void SetupNavigation();
  void SetupTasks();
  void SetupTaskButton(const Bundle& bundle);
  void SetupShop();
  void SetupVip();
  void SetupMultiplier();

  Ref<Button> _premShopButton;
  Ref<Button> _statsButton;
  Ref<Button> _locationUpgradesButton;
  Ref<Button> _machineUpgradesButton;
  Ref<Button> _researchesItemsButton;
  Ref<Button> _constructorButton;
  Ref<Button> _forgeButton;
  Ref<Button> _mapButton;
  Ref<Button> _homeButton;
  Ref<Button> _bankTransfer;
  Ref<Button> _tasksButton;
  Ref<Button> _chestsButton;
  Ref<Button> _vipButton;
  Ref<Button> _settingsButton;
  Ref<Object> _xBonus;
  Ref<Text> _xBonusRate;
  Ref<Object> _vipOffer;
  Ref<Object> _newPlayersOffer;
  Ref<Object> _premLight;
};

}  // namespace Korvane::Gushmore
