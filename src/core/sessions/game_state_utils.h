#pragma once

#include <cstdint>

#include "core/save/save_data.h"
#include "engine/base/clock.h"

namespace Korvane::Gushmore {

/// Saved statistics of the player's dealings.
class GameStateUtils final {
 public:
  static std::int64_t GetPurchasesCount();
  static void AppendPurchasesCount(std::int64_t count);
  static std::int64_t GetBankSalesCount();
  static void AppendSalesCount();
  /// UTC.
  static Ticks GetSaveTime();
  static void SetSaveTime(Ticks time);
  /// The same in a copy of the saved game's rows.
  static void SetSaveTime(SaveData& data, Ticks time);
  /// The player has been to the desert.
  static bool IsOldPlayer();
};

}  // namespace Korvane::Gushmore
