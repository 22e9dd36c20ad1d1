#pragma once

#include <cstdint>

namespace Korvane::Gushmore {

/// The saved contract: an oil rate that holds for a while of play time.
class ContractUtils final {
 public:
  static bool IsEnabled();
  static void EnableContract();
  static void DisableContract();

  /// Money per 100 units of oil.
  static std::int64_t GetContractCourse();
  static void SetContractCourse(std::int64_t course);

  /// Seconds; 0 without a contract.
  static std::int64_t GetTimeLeft();
  /// Also enables the contract.
  static void SetTimeLeft(std::int64_t seconds);
  /// The seconds that a new contract lasts.
  static constexpr std::int64_t GetBonusDuration() { return 1200; }

  /// Starts a new contract at this rate, in place of any that runs.
  static void Sign(std::int64_t course);
};

}  // namespace Korvane::Gushmore
