/*
 * Decides from the saved purchase counts which upgrade views below this object are shown. Each
 * update first drops destroyed views, then writes decisions into the records, where a bought
 * upgrade may overrule others, and only then passes them to the scene. Start applies the first
 * state without fades; closing the shop or a change in a machine's count runs an update with them.
 */
#include "extraction/upgrade_views/location_upgrade_views_controller.h"

#include <algorithm>

#include "core/messaging/messenger.h"
#include "extraction/upgrade_views/location_upgrade_view.h"
#include "extraction/upgrades/location_upgrade_utils.h"

namespace Korvane::Gushmore {

namespace {

bool IsBought(LocationUpgradeType type) {
  return type != LocationUpgradeType::NONE && LocationUpgradeUtils::GetUpgradesCount(type) > 0;
}

bool IsReplaced(const LocationUpgradeView& view) { return std::ranges::any_of(view.ConflictingUpgrades(), IsBought); }

}  // namespace

GUSHMORE_COMPONENT(LocationUpgradeViewsController);

void LocationUpgradeViewsController::Awake() {
  for (const auto& view : Self().GetAllInChildren<LocationUpgradeView>()) _viewsList.push_back({.view = view});
}

void LocationUpgradeViewsController::Start() {
  UpdateAll(false);
  Messenger::AddListener(MessengerKeys::MACHINE_UPGRADE_COUNT_CHANGED, this,
                         &LocationUpgradeViewsController::OnUpgradeMachinePurchased);
  Messenger::AddListener(MessengerKeys::SHOP_CLOSED, this, &LocationUpgradeViewsController::UpdateAllVisibility);
}

void LocationUpgradeViewsController::UpdateAllVisibility() { UpdateAll(true); }

void LocationUpgradeViewsController::OnUpgradeMachinePurchased(const Bundle& bundle) {
  const auto changed = bundle.Get<MachineUpgradeType>(MessengerKeys::CHANGED_ITEM);
  ForgetDestroyedViews();
  for (Record& record : _viewsList) {
    // A record that does not match keeps its earlier decision unless a conflict overrules it;
    // SetVisible ignores an unchanged target.
    if (record.view->RequiredMachineUpgrade() == changed) UpdateVisibility(record, true);
  }
  ApplyDecisions();
}

void LocationUpgradeViewsController::UpdateAll(bool effect) {
  ForgetDestroyedViews();
  // List order matters: a record hidden by a conflict is decided anew if its own turn comes later.
  for (Record& record : _viewsList) UpdateVisibility(record, effect);
  ApplyDecisions();
}

void LocationUpgradeViewsController::UpdateVisibility(Record& record, bool effect) {
  LocationUpgradeView& view = *record.view;
  const LocationUpgradeType upgrade = view.RequiredUpgrade();
  const bool bought = IsBought(upgrade);
  record.effect = effect;

  if (upgrade == LocationUpgradeType::NONE) {
    // An object without an upgrade of its own stays until one of its conflicting upgrades is
    // bought.
    record.visible = !IsReplaced(view);
    view.SetPreventsVisible(false);
  } else if (view.IsClearedAway()) {
    // The reverse of an ordinary upgrade: with a count of 0 the house or forest stands, with 1 it
    // is gone.
    record.visible = !bought;
    if (bought) view.SetPreventsVisible(false);
  } else {
    // The object of the clean-up is the dirt.
    record.visible = upgrade == LocationUpgradeType::WAR_CLEAN ? !bought : bought;
    if (record.visible) view.SetPreventsVisible(false);
    if (bought) ResolveConflicts(record);
  }
}

void LocationUpgradeViewsController::ResolveConflicts(Record& bought) {
  // Clearing effect as well makes the loser vanish without a fade, so the two objects do not
  // overlap.
  const auto hideAtOnce = [](Record& record) { record.visible = record.effect = false; };
  const auto& conflicts = bought.view->ConflictingUpgrades();

  for (Record& other : _viewsList) {
    const LocationUpgradeView& view = *other.view;
    if (view.IsMachine()) continue;
    if (std::ranges::count(conflicts, view.RequiredUpgrade()) > 0 && !view.IsClearedAway()) hideAtOnce(other);
    // Here the bought view itself gives way, because one of its conflicting upgrades is bought
    // too.
    if (view.IsHomeLocation() && IsReplaced(*bought.view)) hideAtOnce(bought);
  }
}

void LocationUpgradeViewsController::ForgetDestroyedViews() {
  // This must precede any loop that dereferences record.view.
  std::erase_if(_viewsList, [](const Record& record) { return !record.view; });
}

void LocationUpgradeViewsController::ApplyDecisions() {
  for (const Record& record : _viewsList) record.view->SetVisible(record.visible, record.effect);
}

}  // namespace Korvane::Gushmore
