#pragma once

#include <vector>

#include "casino/slots/slots_prize_type.h"
#include "engine/animation/curve.h"
#include "engine/content/data.h"

namespace Korvane::Gushmore {

/// The strip of symbols that every reel carries, and how the reels turn.
struct SlotsSetup final : DataAsset {
  void Declare(Fields& fields) override;

  /// The strip is a loop, so every index has a symbol.
  SlotsPrizeType SymbolAt(int index) const;

  std::vector<SlotsPrizeType> strip;
  float averageDuration = 0;
  /// Symbols a second.
  float startSpeed = 0;
  /// Over the share of `averageDuration` that has passed.
  Curve turningSpeedChange;
};

}  // namespace Korvane::Gushmore
