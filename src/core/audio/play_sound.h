#pragma once

#include <string_view>

#include "core/audio/voice.h"

namespace Korvane::Gushmore {

/// Plays a clip of `content/sounds` in the effects group: `PlaySound("buy", 0.4F)`. Silent before the boot.
Voice PlaySound(std::string_view soundName, float volume = 0.3F);

}  // namespace Korvane::Gushmore
