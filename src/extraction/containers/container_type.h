#pragma once

#include "engine/base/enum.h"

namespace Korvane::Gushmore {

/// The oil containers, each named as its location. Names are saved.
GUSHMORE_ENUM(ContainerType, NONE, HOME, DESERT, SEA, WAR, MOON, ASTEROID, UNDERWATER, SIBERIA, JUNGLE, MINE, CAVE,
              MARS)

}  // namespace Korvane::Gushmore
