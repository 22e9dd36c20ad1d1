#pragma once

#include "engine/base/enum.h"

namespace Korvane::Gushmore {

// clang-format off
GUSHMORE_ENUM(Ease, Linear, Flash,
              InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
              InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo,
              InCirc, OutCirc, InOutCirc, InBack, OutBack, InOutBack, InBounce, OutBounce, InOutBounce)
// clang-format on

/// How far along a movement is after this share of its time. `Flash` runs to and fro `flashes` times at even speed.
float Eased(Ease ease, float share, int flashes = 1);

}  // namespace Korvane::Gushmore
