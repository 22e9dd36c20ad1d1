#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "ui/dialogs/beautiful_three_button_dialog_style.h"

namespace Korvane::Gushmore {

class Animator;
class Button;
class OilDialogsContainer;
class Physics2DClickDetector;

/// The casino's hall: sells each game for a ticket, and hands out tickets through the robot.
class CasinoController final : public Component {
 public:
  void Declare(Fields& fields) override;

  void ShowBuyTokens();
  void ShowRoulette();
  void ShowWheel();
  void ShowSlots();
  void ShowBugs();
  /// Tells the player what is missing when a game cannot be entered. The wheel needs no tokens.
  static bool CheckTickets(bool isFortuneWheel);

  /// Offers a ticket for a video.
  void GetTickets();
  void GetDailyTickets();
  void CollectTickets();
  /// The robot holds out the tickets that wait.
  void SetRobotAnimation();

 private:
  using ClickZones = std::vector<Ref<Physics2DClickDetector>>;

  void Awake() override;
  void OnEnable() override;
  void Start() override;

  void OfferGame(BeautifulThreeButtonDialogStyle style, const char* title, const char* message,
                 void (OilDialogsContainer::*showGame)());
  void WatchForTicket();
  void GrantAdvertTicket();

  ClickZones _rouletteButtons;
  ClickZones _buyTokensButtons;
  ClickZones _wheelButtons;
  ClickZones _slotsButtons;
  ClickZones _bugsButtons;
  ClickZones _ticketsButtons;
  Ref<Button> _additionalBuyTokensButton;
  Ref<Button> _additionalGetTicketsButton;
  Ref<Button> _collectTickets;
  Sprite _casinoDialogSprite;
  Ref<Animator> _animatorRobot;

  bool _isAnimationActive = false;
};

}  // namespace Korvane::Gushmore
