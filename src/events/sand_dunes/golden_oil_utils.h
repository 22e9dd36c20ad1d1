#pragma once

#include <cstdint>

#include "extraction/fountains/oil_fountain_settings.h"

namespace Korvane::Gushmore {

/// What the dunes yield, and how it is credited.
class GoldenOilUtils final {
 public:
  static constexpr int kSlotCount = 5;
  static constexpr int kSkippedHours = 2;

  /// 2 while the event's bonus is on, else 1.
  static int GetBonusFactor();
  /// Adds to the golden oil and to the pass's progress alike.
  static void Credit(std::int64_t amount);
  /// The bonus doubles the golden oil of an absence, but not its progress.
  static void CreditOffline(std::int64_t amount);

  /// What a mini pump pays each second, with the bonus.
  static std::int64_t GetMiniPumpExtraction(const Fountain& fountain);
  /// The same without the bonus and rounded down, as skips and absences count it.
  static std::int64_t GetPlainMiniPumpExtraction(const Fountain& fountain);
  /// The machine's share of a skip.
  static std::int64_t GetMachineSkipExtraction();
  /// The machine's unwatched work, and one second of each running mini pump.
  static std::int64_t GetOfflineExtraction(std::int64_t seconds);
};

}  // namespace Korvane::Gushmore
