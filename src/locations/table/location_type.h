#pragma once

#include "engine/base/enum.h"

namespace Korvane::Gushmore {

/// The places of the world, each a scene. Names are saved.
GUSHMORE_ENUM(LocationType, NONE, HOME, DESERT, SEA, WAR, MOON, ASTEROID, BANK, ISLAND, UNDERWATER, SIBERIA, CASINO,
              JUNGLE, MAP, TAX, LABORATORY, MINE, CAVE, FORGE, MARS, BIG_CITY, EVENT_SAND_DUNES)

}  // namespace Korvane::Gushmore
