/*
 * Runs the button of a contract: while the contract lasts, a click sells all the oil at its rate,
 * otherwise it leads to the bank. Setup brings face, rate and timer into line with what
 * ContractUtils has stored, both when the button awakes and after a new contract is signed. The
 * end of the countdown clears the contract, and a pause stores the seconds left.
 */
#include "locations/contracts/contract_controller.h"

#include <string>

#include "core/analytics/amplitude_event_sender.h"
#include "core/analytics/amplitude_events_keys.h"
#include "core/boot/in_game_services_handler.h"
#include "core/messaging/messenger.h"
#include "core/wallet/counter_manager.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "locations/bank/bank_location.h"
#include "locations/contracts/contract_utils.h"
#include "locations/scene/common_location_controller.h"
#include "locations/scene/travel.h"
#include "platform/platform.h"
#include "ui/timers/in_game_countdown_timer.h"

namespace Korvane::Gushmore {
namespace {

void SellAllOil() {
  // The amount is read before the counter is emptied, because the sale needs it afterwards.
  const double oil = Context::Wallet().GetCounterValue(CounterType::OIL);
  if (oil <= 0) return;
  const std::int64_t rate = ContractUtils::GetContractCourse();
  Context::Analytics().SendEvent(AmplitudeEventsKeys::oil_quick_sell, {{AmplitudeParameter::course, rate}});
  Context::Wallet().AppendCounterValue(CounterType::OIL, -oil);
  BankLocation::SellProduct(static_cast<float>(rate), oil);
  Messenger::Broadcast(MessengerKeys::BANK_SELLS_COUNT_CHANGED);
}

}  // namespace

GUSHMORE_COMPONENT(ContractController);

void ContractController::Sign(std::int64_t course) {
  ContractUtils::Sign(course);
  // The contract is stored first, since Setup reads it back. Without a bound button it waits for
  // the next Awake.
  if (const auto button = InGameServicesHandler::Instance().ContractController()) button->Setup();
}

void ContractController::Declare(Fields& fields) {
  fields("button", _button)("rate", _rate)("timer", _timer);
  fields("contractFace", _contractFace)("nonContractFace", _nonContractFace);
}

void ContractController::Awake() {
  InGameServicesHandler::Instance().BindContractController(this);
  _button->OnClick.Add(this, &ContractController::OnClick);
  _timer->OnCountdownFinish.Add(this, &ContractController::TimerRest);
  Setup();
}

void ContractController::FixedUpdate() {
  // These keys change the alpha alone; the object is not deactivated.
  if (Platform::Device().WasKeyPressed('f')) FadeContractButton();
  if (Platform::Device().WasKeyPressed('u')) UnfadeContractButton();
}

// A paused game may be killed without another word.
void ContractController::OnApplicationPause(bool paused) {
  if (paused) SaveTimeLeft();
}

void ContractController::Setup() {
  if (!ContractUtils::IsEnabled()) {
    ShowFace(false);
  } else if (ContractUtils::GetTimeLeft() <= 0) {
    // The contract ran out before the button was set up, for example with a stored time of 0, so
    // it is ended as if the countdown had just finished.
    TimerRest();
  } else {
    ShowFace(true);
    _rate->SetText(std::to_string(ContractUtils::GetContractCourse()));
    _timer->StartCountdown(static_cast<double>(ContractUtils::GetTimeLeft()));
  }
}

void ContractController::TimerRest() {
  ContractUtils::SetContractCourse(0);
  ContractUtils::DisableContract();
  ShowFace(false);
}

void ContractController::FadeContractButton() { _button->GetObject()->SetAlpha(0); }

void ContractController::UnfadeContractButton() { _button->GetObject()->SetAlpha(1); }

void ContractController::OnClick() {
  // Both must hold: an enabled contract whose timer has stopped doesn't sell.
  if (ContractUtils::IsEnabled() && _timer->IsActive()) {
    SellAllOil();
  } else if (CurrentLocation() != LocationType::BANK) {
    TravelTo(LocationType::BANK);
  }
}

void ContractController::ShowFace(bool running) {
  _contractFace->SetActive(running);
  _nonContractFace->SetActive(!running);
  if (!running) _timer->StopCountdown();
}

void ContractController::SaveTimeLeft() const {
  // Without a running timer there is no time worth storing, and the stored value stays as it is.
  if (ContractUtils::IsEnabled() && _timer->IsActive()) ContractUtils::SetTimeLeft(_timer->TimeLeft());
}

}  // namespace Korvane::Gushmore
