/*
 * Asks for a rating through a delayed call that checks the conditions again when it fires. Start
 * and HELP_COMPLETE both schedule it, so several calls may be pending, and _rateShown lets just
 * one of them show the dialog. The time of the showing is saved for the check in later runs.
 */
#include "core/boot/rate_dialog_timer.h"

#include "core/boot/in_game_services_handler.h"
#include "core/extensions/game_extension_utils.h"
#include "core/messaging/messenger.h"
#include "engine/base/clock.h"
#include "engine/base/numbers.h"
#include "ui/dialogs/oil_dialogs_container.h"

namespace Korvane::Gushmore {
namespace {

constexpr float kDelaySeconds = 300;

}  // namespace

GUSHMORE_COMPONENT(RateDialogTimer);

bool RateDialogTimer::CheckRateDialogNeedsToShown() {
  const AbstractDataHelper& store = Context::DataHelper();
  if (store.GetLong(kRatedKey) > 0) return false;
  // Further ahead than any postponement means that the clock was set back.
  const Ticks since = SaturatingSubtract(Clock::LocalTicks(), store.GetLong(RATE_US_SHOW_TIME));
  // A showing 23 hours ago gives false, one 24 hours ago true. A time 3 days ahead is still waited
  // for, one 4 days ahead is not.
  return since >= kTicksPerDay || since < -kPostponement;
}

void RateDialogTimer::Start() {
  Messenger::AddListener(MessengerKeys::HELP_COMPLETE, this, [this] {
    if (Context::Features().IsAvailable(GameExtensionType::EXTENSION_RATE_GAME)) ScheduleIfDue();
  });
  ScheduleIfDue();
}

void RateDialogTimer::ScheduleIfDue() {
  if (_rateShown || !CheckRateDialogNeedsToShown()) return;
  Invoke(kDelaySeconds, &RateDialogTimer::ShowRateDialog);
}

void RateDialogTimer::ShowRateDialog() {
  const auto dialogs = InGameServicesHandler::Instance().OilDialogsContainer();
  // A call blocked by another dialog is not repeated; the next HELP_COMPLETE can schedule a new
  // one.
  if (_rateShown || !dialogs || dialogs->IsDialogActive()) return;
  // Meanwhile the player may have rated from the settings, or loaded another save.
  if (!CheckRateDialogNeedsToShown()) return;
  _rateShown = true;
  dialogs->ShowRateDialog();
  Context::DataHelper().SetLong(RATE_US_SHOW_TIME, Clock::LocalTicks());
}

}  // namespace Korvane::Gushmore
