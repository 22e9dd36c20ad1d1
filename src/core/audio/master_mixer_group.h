#pragma once

#include "engine/base/enum.h"

namespace Korvane::Gushmore {

/// Where a sound is mixed.
GUSHMORE_ENUM(MasterMixerGroup, NONE, MASTER, SFX, SFXCONST, MUSIC)

}  // namespace Korvane::Gushmore
