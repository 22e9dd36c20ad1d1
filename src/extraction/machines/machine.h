#pragma once

#include "core/grants/price_type.h"
#include "core/math/obusfacted_long.h"
#include "extraction/machines/machine_type.h"

namespace Korvane::Gushmore {

/// A row of the pump catalogue.
struct Machine {
  MachineType type;
  ObusfactedLong price;
  PriceType priceType;
  double extractionMultiplier;
  int dropMultiplier;
  /// One drop in this many brings a ruby.
  int diamondMaxRandom;
};

}  // namespace Korvane::Gushmore
