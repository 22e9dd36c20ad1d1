#pragma once

#include "core/grants/price_type.h"
#include "core/math/obusfacted_long.h"
#include "extraction/containers/home_container_type.h"

namespace Korvane::Gushmore {

/// A row of the barrel catalogue.
struct HomeContainer {
  HomeContainerType type;
  ObusfactedLong price;
  PriceType priceType;
  double volumeMultiplier;
  double extractionMultiplier;
  /// Only shown to the player; the odds themselves are the collector's.
  int rubyMultiplier;
};

}  // namespace Korvane::Gushmore
