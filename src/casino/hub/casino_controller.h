#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "ui/dialogs/beautiful_three_button_dialog_style.h"

namespace Korvane::Gushmore {

class Animator;
class Button;
class OilDialogsContainer;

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
  using Buttons = std::vector<Ref<Button>>;

  void Awake() override;
  void OnEnable() override;
  void Start() override;

  void OfferGame(BeautifulThreeButtonDialogStyle style, const char* title, const char* message,
                 void (OilDialogsContainer::*showGame)());
  void WatchForTicket();
  void GrantAdvertTicket();

  Buttons _rouletteButtons;
  Buttons _buyTokensButtons;
  Buttons _wheelButtons;
  Buttons _slotsButtons;
  Buttons _bugsButtons;
  Buttons _ticketsButtons;
  Ref<Button> _collectTickets;
  Sprite _casinoDialogSprite;
  Ref<Animator> _animatorRobot;

  bool _isAnimationActive = false;
};

}  // namespace Korvane::Gushmore
