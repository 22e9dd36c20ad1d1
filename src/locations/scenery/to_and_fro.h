#pragma once

#include "engine/animation/tween.h"

namespace Korvane::Gushmore {

/// Makes a tween go to its target and back for ever.
inline Tween ToAndFro(const Tween& tween) { return tween.Loops(Tween::kForever, LoopType::Yoyo); }

}  // namespace Korvane::Gushmore
