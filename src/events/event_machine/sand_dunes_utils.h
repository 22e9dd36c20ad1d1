#pragma once

#include <cstdint>

namespace Korvane::Gushmore {

/// The saved level of the event machine, and its purchase.
class SandDunesUtils final {
 public:
  static constexpr int kMaxLevel = 40;

  /// 0 to `kMaxLevel`.
  static int GetMachineLevel();
  static void SetMachineLevel(int level);
  static void AppendMachineLevel() { SetMachineLevel(GetMachineLevel() + 1); }
  static bool IsMaxLevel() { return GetMachineLevel() == kMaxLevel; }

  /// The golden oil of one drop at the saved level, before any bonus.
  static std::int64_t GetExtraction();
  static std::int64_t GetUpgradePrice();
  static bool CanUpgrade();
  /// Buys the next level with golden oil, if there is enough, and broadcasts `BigOilEventMachineLevelChanged`.
  static bool TryUpgrade();
};

}  // namespace Korvane::Gushmore
