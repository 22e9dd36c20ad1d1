#pragma once

#include <cstdint>

namespace Korvane::Gushmore {

/// What an item of the big oil event's shop holds.
struct EventPack {
  void Grant() const;

  std::int64_t diamondsCount = 0;
  /// Of doubled golden oil.
  float goldenOilHoursCount = 0;
  /// Skips.
  std::int64_t oilDroneCount = 0;
};

}  // namespace Korvane::Gushmore
