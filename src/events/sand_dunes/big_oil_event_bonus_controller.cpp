/*
 * Follows the saved end of the x2 bonus. While the end lies ahead, SetupTimer shows the countdown
 * and keeps the flag on; once it is reached, ResetTimer hides the panel and clears both. The bonus
 * message runs SetupTimer again, so a new or extended end restarts the countdown.
 */
#include "events/sand_dunes/big_oil_event_bonus_controller.h"

#include "core/messaging/messenger.h"
#include "events/holidays/holiday_utils.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(BigOilEventBonusController);

void BigOilEventBonusController::OnEnable() {
  Messenger::AddListener(MessengerKeys::OIL_EVENT_X2_BONUS, this, &BigOilEventBonusController::SetupTimer);
}

void BigOilEventBonusController::Start() {
  _timer->OnCountdownFinish.Add(this, &BigOilEventBonusController::ResetTimer);
  SetupTimer();
}

void BigOilEventBonusController::OnDisable() { Messenger::RemoveListeners(this); }

void BigOilEventBonusController::SetupTimer() {
  const Ticks now = Clock::UtcTicks();
  const Ticks end = HolidayUtils::GetBigOilEventBonusX2();
  // This also clears a flag still saved as on from a bonus that ran out while no timer was
  // running.
  if (end <= now) return ResetTimer();
  Show(true);
  HolidayUtils::SetBigOilEventBonusActive(true);
  _timer->StartCountdown(now, end - now);
  // Sent after the flag is set, because SandDunesActualExtraction answers by reading the bonus
  // factor.
  Messenger::Broadcast(MessengerKeys::BigOilEventMachineLevelChanged);
}

void BigOilEventBonusController::ResetTimer() {
  Show(false);
  HolidayUtils::ClearBigOilEventBonusX2();
  Messenger::Broadcast(MessengerKeys::BigOilEventMachineLevelChanged);
}

void BigOilEventBonusController::Show(bool running) const {
  _timer->GetObject()->Parent()->SetActive(running);
  _progress->SetFillAmount(running ? 1 : 0);
}

}  // namespace Korvane::Gushmore
