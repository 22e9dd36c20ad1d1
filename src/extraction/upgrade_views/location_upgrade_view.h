#pragma once

#include <vector>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "extraction/upgrades/location_upgrade_type.h"
#include "extraction/upgrades/machine_upgrade_type.h"

namespace Korvane::Gushmore {

/// A scene object that stands for a location upgrade, or for what the upgrade replaces or clears away.
class LocationUpgradeView final : public Component {
 public:
  void Declare(Fields& fields) override;

  /// `NONE` for an object that is there from the start.
  LocationUpgradeType RequiredUpgrade() const { return _requiredUpgrade; }
  MachineUpgradeType RequiredMachineUpgrade() const { return _requiredMachineUpgrade; }
  const std::vector<LocationUpgradeType>& ConflictingUpgrades() const { return _conflictingUpgrades; }
  bool IsMachine() const { return _isMachine; }
  bool IsHomeLocation() const { return _isHomeLocation; }
  /// The object is a house or a forest that its upgrade removes.
  bool IsClearedAway() const;

  /// Where the object is heading, if a fade is under way.
  bool IsVisible() const { return _visible; }
  /// With `effect` the object fades in or out; once hidden it is inactive.
  void SetVisible(bool visible, bool effect);
  /// Switches the objects that stand where the upgrade appears.
  void SetPreventsVisible(bool visible);
  /// Takes over another view's upgrades and flags.
  void Set(const LocationUpgradeView& view);

 private:
  LocationUpgradeType _requiredUpgrade = LocationUpgradeType::NONE;
  MachineUpgradeType _requiredMachineUpgrade = MachineUpgradeType::NONE;
  std::vector<LocationUpgradeType> _conflictingUpgrades;
  bool _isMachine = false;
  bool _isHomeLocation = false;
  std::vector<Ref<Object>> _preventObjects;

  bool _visible = true;
  Tween _fade;
};

}  // namespace Korvane::Gushmore
