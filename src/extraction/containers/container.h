#pragma once

#include "extraction/containers/container_type.h"

namespace Korvane::Gushmore {

/// Names a location's container in a prize.
struct Container {
  ContainerType containerType = ContainerType::NONE;
};

}  // namespace Korvane::Gushmore
