#pragma once

#include <cstdint>
#include <string_view>

#include "extraction/machines/machines_container.h"
#include "extraction/upgrades/machine_upgrade.h"

namespace Korvane::Gushmore {

/// Which pumps the player owns, which one is in use, and what a drop of it yields.
class MachineUtils final {
 public:
  static MachineType GetActiveMachineType();
  static const Machine& GetActiveMachine();
  /// Ownership is the caller's to check.
  static void SetActiveMachine(MachineType type);
  static void SetActiveMachine(const Machine& machine) { SetActiveMachine(machine.type); }

  static bool IsMachineOwned(const Machine& machine);
  static bool IsMachineOwned(MachineType type);
  /// By member name in any case; throws `std::invalid_argument` for another text.
  static bool IsMachineOwned(std::string_view name);
  static void SetMachineOwned(MachineType type, bool purchased);
  static void SetMachineOwned(const Machine& machine, bool purchased) { SetMachineOwned(machine.type, purchased); }

  static std::int64_t GetMachineExtractionForUpgrade(MachineUpgradeType type, std::int64_t count);
  static std::int64_t GetMachineExtractionForUpgrade(const MachineUpgrade& upgrade, std::int64_t count);
  /// Oil per drop, not rounded.
  static double GetMachineExtraction(const MachineUpgradeCounts& upgrades);
  static double GetMachineExtraction();

  /// Takes away the pumps that cost money; the active one stays in use.
  static void ClearState();
};

}  // namespace Korvane::Gushmore
