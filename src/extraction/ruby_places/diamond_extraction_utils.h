#pragma once

#include <cstdint>

#include "engine/base/clock.h"
#include "extraction/ruby_places/diamond_extraction_place.h"

namespace Korvane::Gushmore {

/// The saved runs and yields of the jungle's ruby places.
class DiamondExtractionUtils final {
 public:
  static DiamondExtractionPlaceState GetState(DiamondExtractionPlace place);
  /// Negative once the run is over, and when there is none.
  static Ticks GetTimeToEnd(DiamondExtractionPlace place);
  /// In money.
  static double GetStartPrice(DiamondExtractionPlace place);

  /// 0 when no run has been started.
  static Ticks GetDiamondExtractionStart(DiamondExtractionPlace place);
  static void SetStartDiamondExtractionTime(DiamondExtractionPlace place, Ticks time);
  /// What the next collection pays.
  static std::int64_t GetExtractedDiamonds(DiamondExtractionPlace place);
  static void SetExtractedDiamonds(DiamondExtractionPlace place, std::int64_t count);
  static void DrawYield(DiamondExtractionPlace place);

  static void StartDiamondExtraction(DiamondExtractionPlace place);
  /// Ends the run, credits the saved yield as rubies and returns it.
  static std::int64_t YieldDiamonds(DiamondExtractionPlace place);
  static void ClearState();
};

}  // namespace Korvane::Gushmore
