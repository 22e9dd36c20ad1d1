#pragma once

#include <cstdint>

#include "core/grants/price_type.h"
#include "extraction/containers/home_container_type.h"
#include "extraction/machines/machine_type.h"
#include "progression/research/research_type.h"

namespace Korvane::Gushmore {

/// A row of the research catalogue. It names either a pump or a barrel; the other is `NONE`.
struct Research {
  ResearchType type;
  PriceType priceType;
  std::int64_t price;
  MachineType machineType;
  HomeContainerType homeContainerType;
};

}  // namespace Korvane::Gushmore
