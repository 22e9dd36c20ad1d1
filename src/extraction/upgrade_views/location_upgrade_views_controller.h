#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Korvane::Gushmore {

class Bundle;
class LocationUpgradeView;

/// Shows and hides the upgrade views below it by the saved counts: at the start, and when the upgrades dialog closes.
class LocationUpgradeViewsController final : public Component {
 public:
  void UpdateAllVisibility();

 private:
  /// A view, and what the update under way has decided for it so far.
  struct Record {
    Ref<LocationUpgradeView> view;
    bool visible = true;
    bool effect = false;
  };

  void Awake() override;
  void Start() override;

  void OnUpgradeMachinePurchased(const Bundle& bundle);
  void UpdateAll(bool effect);
  void UpdateVisibility(Record& record, bool effect);
  void ResolveConflicts(Record& bought);
  void ForgetDestroyedViews();
  /// Views overrule one another during an update, so only the last word on each reaches the scene.
  void ApplyDecisions();

  std::vector<Record> _viewsList;
};

}  // namespace Korvane::Gushmore
