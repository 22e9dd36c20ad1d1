#pragma once

#include <array>

#include "casino/slots/slots_prize_type.h"

namespace Korvane::Gushmore {

/// The pay table of the slots.
class SlotsUtils final {
 public:
  static constexpr int kReels = 3;
  using Results = std::array<SlotsPrizeType, kReels>;

  /// The prize for each token staked; the order of the symbols does not matter.
  static int GetMultiplier(const Results& results);
};

}  // namespace Korvane::Gushmore
