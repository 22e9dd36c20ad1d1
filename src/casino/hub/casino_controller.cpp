/*
 * Runs the casino hub: it leads the player into the games and hands out tickets. Entering a game
 * goes through `OfferGame`, which checks the wallet, asks for confirmation, then opens the game
 * and takes a ticket. Free, daily and advert tickets take another path: a grant starts the robot's
 * animation, the collect button is freed after a delay, and a press sends the tickets flying and
 * collects them. `_isAnimationActive` links the two ends of that path, staying set from the grant
 * to the press.
 */
#include "casino/hub/casino_controller.h"

#include <algorithm>
#include <cstdint>

#include "casino/wallet/casino_analytics.h"
#include "casino/wallet/casino_utils.h"
#include "core/adverts/ads_helper.h"
#include "core/boot/context.h"
#include "core/messaging/messenger.h"
#include "core/scheduling/delayed_callback.h"
#include "core/wallet/counter_manager.h"
#include "engine/animation/animator.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/button.h"
#include "platform/platform.h"
#include "ui/dialogs/beautiful_three_button_dialog.h"
#include "ui/dialogs/oil_dialogs_container.h"
#include "ui/flights/animation_source.h"
#include "ui/gestures/physics_2d_click_detector.h"

namespace Korvane::Gushmore {

namespace {

using Style = BeautifulThreeButtonDialogStyle;

constexpr float kRobotSeconds = 2;
constexpr float kTicketPriceSize = 80;
// Limits the pictures in flight, not the tickets collected.
constexpr std::int64_t kMostFlyingTickets = 5;

void TakeTickets(std::int64_t tickets) {
  // Collected on each call, whereas the flag and the event below are for the first collection
  // while the daily tickets are untaken.
  CasinoUtils::CollectTickets(tickets);
  if (CasinoUtils::IsDailyTicketsTaken()) return;
  CasinoUtils::SetDailyTicketsTaken(true);
  ReportCasinoEvent({CasinoEventType::take_everyday_tickets});
}

}  // namespace

GUSHMORE_COMPONENT(CasinoController);

void CasinoController::Declare(Fields& fields) {
  fields("roulette", _rouletteButtons)("wheel", _wheelButtons)("slots", _slotsButtons)("bugs", _bugsButtons);
  fields("buyTokens", _buyTokensButtons)("getTickets", _ticketsButtons)("ticketsPicture", _casinoDialogSprite);
  fields("additionalBuyTokens", _additionalBuyTokensButton)("additionalGetTickets", _additionalGetTicketsButton);
  fields("robot", _animatorRobot)("collectTickets", _collectTickets);
}

void CasinoController::Awake() {
  // One game can have several click zones, so a whole list is tied to one operation.
  const auto bind = [this](const ClickZones& zones, void (CasinoController::*operation)()) {
    for (const Ref<Physics2DClickDetector>& zone : zones) zone->OnClick.Add(this, operation);
  };
  bind(_rouletteButtons, &CasinoController::ShowRoulette);
  bind(_wheelButtons, &CasinoController::ShowWheel);
  bind(_slotsButtons, &CasinoController::ShowSlots);
  bind(_bugsButtons, &CasinoController::ShowBugs);
  bind(_buyTokensButtons, &CasinoController::ShowBuyTokens);
  bind(_ticketsButtons, &CasinoController::GetTickets);
  _additionalBuyTokensButton->OnClick.Add(this, &CasinoController::ShowBuyTokens);
  _additionalGetTicketsButton->OnClick.Add(this, &CasinoController::GetTickets);
  _collectTickets->OnClick.Add(this, &CasinoController::CollectTickets);
}

void CasinoController::OnEnable() {
  GetDailyTickets();
  Platform::Publisher().TrackEvent("open_case", {{"location", "CASINO"}});
}

void CasinoController::Start() {
  Dialogs().PrefetchWheelPictures();
  CasinoUtils::InitializeTickets();
  // Tickets left uncollected from before bring the robot's offer back.
  if (CasinoUtils::GetTicketsAmount() > 0) SetRobotAnimation();
}

void CasinoController::ShowBuyTokens() { Dialogs().ShowBuyTokensDialog(); }

void CasinoController::ShowRoulette() {
  OfferGame(Style::CASINO_ROULETTE, "casino_roulette_title", "casino_slots_message",
            &OilDialogsContainer::ShowRouleteDialog);
}

void CasinoController::ShowWheel() {
  OfferGame(Style::CASINO_WHEEL, "wheel_of_fortune", "casino_wheel_message",
            &OilDialogsContainer::ShowCasinoWheelDialog);
}

void CasinoController::ShowSlots() {
  OfferGame(Style::CASINO_AUTO, "casino_slots_title", "casino_slots_message", &OilDialogsContainer::ShowSlotsDialog);
}

void CasinoController::ShowBugs() {
  OfferGame(Style::CASINO_BUGS, "casino_bugs_title", "casino_slots_message", &OilDialogsContainer::ShowBugsDialog);
}

// The style does more than dress the prompt: `CASINO_WHEEL` also lifts the need for tokens.
void CasinoController::OfferGame(Style style, const char* title, const char* message,
                                 void (OilDialogsContainer::*showGame)()) {
  // Checked before the prompt, so a player who cannot enter sees the reason instead of the offer.
  if (!CheckTickets(style == Style::CASINO_WHEEL)) return;
  // Runs only on confirmation, so backing out of the prompt costs no ticket. It captures just the
  // member pointer by value, because `OfferGame` has returned by the time the player answers.
  const auto enter = [showGame] {
    (Dialogs().*showGame)();
    Context::Wallet().AppendCounterValue(CounterType::CASINO_TICKETS, -1);
  };
  Dialogs().ShowBeautifulTwoButtonsDialog(style, title, message, {this, enter}, -1, kTicketPriceSize);
}

bool CasinoController::CheckTickets(bool isFortuneWheel) {
  // Tickets are checked first, so a player with neither tickets nor tokens is told about the
  // tickets. With 1 ticket and 0 tokens, the wheel opens but the other games are refused.
  if (Context::Wallet().GetCounterValue(CounterType::CASINO_TICKETS) < 1) {
    Dialogs().ShowOneButtonDialog("casino_no_tickets_title", "casino_no_tickets_message");
    return false;
  }
  if (!isFortuneWheel && CasinoUtils::GetTokensAmount() <= 0) {
    Dialogs().ShowOneButtonDialog("casino_no_tokens_dialog_title", "casino_no_tokens_dialog_message");
    return false;
  }
  return true;
}

void CasinoController::GetTickets() {
  Dialogs().ShowBeautifulOneButtonDialog(Style::CASINO, _casinoDialogSprite, "casino_tickets",
                                         "casino_tickets_watch_ads", 1, {this, &CasinoController::WatchForTicket}, true,
                                         false);
}

void CasinoController::WatchForTicket() {
  // The prompt may already be gone, hence the test.
  if (const auto prompt = Scenes::Find<BeautifulThreeButtonDialog>()) prompt->Hide();
  // The first ticket comes without an advert, and its flag is set before the grant so that the
  // next request goes to the video.
  if (!CasinoUtils::IsFreeAdTicketTaken()) {
    CasinoUtils::SetFreeAdTicketTaken();
    GrantAdvertTicket();
  } else if (Context::AdsHelper().HasVideo()) {
    // With no video at hand, nothing is granted and the request ends with the prompt closed. The
    // ticket and the event wait in the callback given to `PlayVideo`.
    const auto reward = [this] {
      GrantAdvertTicket();
      ReportCasinoEvent({"action", CasinoEventType::watch_ticket});
    };
    Context::AdsHelper().PlayVideo({this, reward}, "casino_ticket_ads");
  }
}

void CasinoController::GrantAdvertTicket() {
  CasinoUtils::AppendTicketsAmount(1);
  SetRobotAnimation();
}

void CasinoController::GetDailyTickets() {
  // The animation starts only if tickets were really granted, so enabling the hub again does not
  // replay it for nothing.
  if (CasinoUtils::TryGrantDailyTickets()) SetRobotAnimation();
}

void CasinoController::SetRobotAnimation() {
  // A grant made while the robot is already offering tickets does not restart it. Nothing is lost,
  // as `CollectTickets` reads the amount only when pressed.
  if (_isAnimationActive) return;
  _animatorRobot->Play("OnTicketGet");
  _isAnimationActive = true;
  // The button is freed 2 seconds after the animation starts, and `CollectTickets` locks it again.
  Context::DelayedCallback().Invoke(kRobotSeconds, {this, [this] { _collectTickets->SetInteractable(true); }});
}

void CasinoController::CollectTickets() {
  Messenger::Broadcast(MessengerKeys::CASINO_FREE_TICKETS_APPLIED);
  // Read once, so the pictures and the reward go by the same number even if more tickets arrive
  // during the flight.
  const std::int64_t tickets = CasinoUtils::GetTicketsAmount();
  // Locked at once, so a second press cannot collect the same tickets while they fly.
  _collectTickets->SetInteractable(false);
  // Lets the next grant start the robot again.
  _isAnimationActive = false;
  _animatorRobot->Play("OnTicketTook");
  // With 8 tickets, 5 pictures fly but the reward collects all 8. The number is captured by value
  // because the reward can run after this method has returned.
  Context::AnimationSource().AnimateObject({.path = AnimationType::CircleWithRotation,
                                            .prize = PrizeType::Ticket,
                                            .from = _collectTickets->GetObject()->Position(),
                                            .target = Scenes::FindTagged("Tickets"),
                                            .time = 0.3F,
                                            .amount = std::min(tickets, kMostFlyingTickets),
                                            .scale = 1.8F,
                                            .reward = [tickets] { TakeTickets(tickets); }});
}

}  // namespace Korvane::Gushmore
