/*
 * Finds the step that is due for the place where the player stands. The location selects a branch,
 * the branch offers its open steps, and the loop walks past those whose goal is already met,
 * finishing them as it goes. The caller's current step is both input and result: it tells which
 * subbranch to stay in and is replaced by the step found.
 */
#include "tutorial/controller/tutorial_tool_component.h"

#include <algorithm>

#include "core/boot/context.h"
#include "core/wallet/counter_manager.h"
#include "extraction/upgrades/location_upgrade_utils.h"
#include "locations/scene/common_location_controller.h"
#include "tutorial/pointers/open_dialogs.h"

namespace Korvane::Gushmore {

TUTOR_BRANCH TutorialToolComponent::GetCurrentBranch(LocationType location) {
  switch (location) {
    case LocationType::CASINO:
      return TUTOR_BRANCH::CASINO;
    case LocationType::JUNGLE:
      return TUTOR_BRANCH::JUNGLE;
    case LocationType::LABORATORY:
      return TUTOR_BRANCH::LABORATORY;
    case LocationType::MINE:
      return TUTOR_BRANCH::MINE;
    case LocationType::FORGE:
      return TUTOR_BRANCH::SMITH;
    default:
      return TUTOR_BRANCH::MAIN;
  }
}

void TutorialToolComponent::SetNextTutor(Ref<Tutor>& current) {
  while (true) {
    const LocationType location = CurrentLocation();
    // Asked again in each round, because finishing a step changes what is offered. If A needs 50
    // money and the wallet holds 80, the first round finishes A and the second reaches B.
    _accessibleTutors = _tutorBranches.GetAvailableBranchTasks(GetCurrentBranch(location));
    if (_accessibleTutors.empty()) {
      current = nullptr;
      return;
    }
    current = current ? GetNextTutor(*current) : _accessibleTutors.front();
    // `IsCompletedNow` finishes the step itself, so the goal is examined only if none of its
    // custom tests holds.
    if (!current->IsCompletedNow() && IsGoalReached(*current, location)) current->SetFinished(true);
    if (!current->IsFinished()) return;
  }
}

Ref<Tutor> TutorialToolComponent::GetNextTutor(const Tutor& last) const {
  // After a change of branch the last step gives no lead, and the first one on offer is taken.
  if (last.Branch() == _accessibleTutors.front()->Branch() && last.Subbranch() != TUTOR_SUBBRANCH::NONE) {
    const auto subbranch = _tutorBranches.GetTutorsInSubbranch(last.Subbranch());
    if (!subbranch.empty()) return subbranch.front();
  }
  return _accessibleTutors.front();
}

bool TutorialToolComponent::IsGoalReached(const Tutor& step, LocationType location) {
  // While the game boots the player counts as at home, and that no dialog is open says nothing.
  const bool inGame = location != LocationType::NONE;
  switch (step.ProductType()) {
    case TASK_PRODUCT_TYPE::MONEY:
      return Context::Wallet().GetCounterValue(CounterType::MONEY) >= std::max(0.0, step.FinishCount());
    case TASK_PRODUCT_TYPE::LOCATION_TRANSITION:
      // Arrival has no message in the delegates' table, so it is noticed here, when a step is next
      // chosen.
      return (inGame ? location : LocationType::HOME) == step.TargetLocationType();
    case TASK_PRODUCT_TYPE::LOCATION_UPGRADE_PURCHASE:
      // What was bought ahead of its lesson may not be on sale a second time.
      return step.GetLocationUpgradeType() != LocationUpgradeType::NONE &&
             LocationUpgradeUtils::GetUpgradesCount(step.GetLocationUpgradeType()) > 0;
    case TASK_PRODUCT_TYPE::DIALOG_OPEN:
      return inGame && FindOpenDialog(step.TargetDialogClassName());
    case TASK_PRODUCT_TYPE::DIALOG_CLOSE:
      return inGame && !FindOpenDialog(step.TargetDialogClassName());
    default:
      return false;
  }
}

}  // namespace Korvane::Gushmore
