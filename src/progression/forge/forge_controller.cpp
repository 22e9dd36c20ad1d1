/*
 * Shows the forge's saved job in the scene and moves it along. Awake hooks up the events and calls
 * UpdateState, which asks ForgeUtils for the state and picks the view; it runs again when a job
 * starts and when the countdown ends. A completed job goes through FinishForging, which reports it
 * and lays out the part. Picking the part up leads to ClearState, which frees the forge for the
 * next job.
 */
#include "progression/forge/forge_controller.h"

#include <algorithm>

#include "core/messaging/messenger.h"
#include "engine/base/log.h"
#include "engine/content/registry.h"
#include "engine/widgets/button.h"
#include "extraction/machines/machine_utils.h"
#include "progression/constructor/constructor_utils.h"
#include "progression/constructor/constructor_view_setup.h"
#include "progression/forge/forge_item.h"
#include "progression/forge/forge_utils.h"
#include "progression/tasks/task_utils.h"
#include "ui/dialogs/oil_dialogs_container.h"
#include "ui/timers/countdown_timer.h"

namespace Korvane::Gushmore {

namespace {

bool AreAllPumpsOwned() {
  return std::ranges::all_of(EnumValues<ConstructorType>(), [](ConstructorType type) {
    return MachineUtils::IsMachineOwned(ConstructorUtils::GetMachineType(type));
  });
}

}  // namespace

GUSHMORE_COMPONENT(ForgeController);

void ForgeController::Declare(Fields& fields) {
  fields("createDetailsButton", _createDetailsButton)("item", _item)("timerView", _timerView)("timer", _timer);
  fields("blacksmithWorking", _blacksmithWorking)("blacksmithAfk", _blacksmithAfk);
}

void ForgeController::Awake() {
  _createDetailsButton->OnClick.Add(this, [] { Dialogs().ShowForgeDialog(); });
  Dialogs().PrefetchForgePictures();
  _timer->OnCountdownFinish.Add(this, &ForgeController::UpdateState);
  _item->OnItemPickUp.Add(this, &ForgeController::ClearState);
  Messenger::AddListener(MessengerKeys::FORGE_CREATION_STARTED, this, &ForgeController::UpdateState);
  // A job may have been started, or have run out, before this scene was loaded, so the first view
  // comes from the save and not from an event.
  UpdateState();

  // With nothing left to forge, the task could never be finished.
  if (!AreAllPumpsOwned()) return;
  for (const int level : {1, 2, 3}) TaskUtils::SetCompleted(TaskType::TASK_COMPLETE_X_FORGINGS, level, true);
}

void ForgeController::UpdateState() {
  Log::Info("ForgeController UpdateState() {}", ForgeUtils::GetForgeStartTime());
  const ForgeDetailState state = ForgeUtils::GetState();
  // FinishForging sets the view itself, after it has filled the item, hence the early return.
  if (state == ForgeDetailState::COMPLETED) return FinishForging();
  ShowState(state);
  // The countdown gets the saved start, not the present time: a job begun 20 minutes ago has 40
  // minutes of its hour left.
  if (state == ForgeDetailState::IN_PROGRESS)
    _timer->StartCountdown(ForgeUtils::GetForgeStartTime(), ForgeUtils::kJobDuration);
}

void ForgeController::FinishForging() {
  // This is reached again each time the scene opens with the part still waiting, but
  // ReportCompletion sends its message once per job.
  ForgeUtils::ReportCompletion();
  const auto [constructor, part] = ForgeUtils::GetCurrentConstructorPart();
  _item->Setup(constructor, part, ConstructorViewSetup::Shipped().Get(constructor).GetPartSprite(part));
  ShowState(ForgeDetailState::COMPLETED);
}

void ForgeController::ShowState(ForgeDetailState state) {
  const bool isWorking = state == ForgeDetailState::IN_PROGRESS;
  _blacksmithWorking->SetActive(isWorking);
  _blacksmithAfk->SetActive(!isWorking);
  _timerView->SetActive(isWorking);
  _createDetailsButton->SetActive(state == ForgeDetailState::WAITING);
  _item->SetActive(state == ForgeDetailState::COMPLETED);
}

// Runs on the item's pick-up event. The view can be set without asking for the state, since a
// cleared start time reads as WAITING.
void ForgeController::ClearState() {
  ForgeUtils::ClearState();
  ShowState(ForgeDetailState::WAITING);
}

}  // namespace Korvane::Gushmore
