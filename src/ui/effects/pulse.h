#pragma once

#include "engine/animation/tween.h"

namespace Korvane::Gushmore {

/// The short swell of a counter or button that something has flown into. Does nothing without a target.
inline void PulseTarget(const Ref<Object>& target, float delay = 0) {
  if (!target) return;
  Tween pulse = Tween::Sequence(target);
  if (delay > 0) pulse.AppendInterval(delay);
  pulse.Append(Tween::Scale(target, 1.2F, 0.1F)).Append(Tween::Scale(target, 1, 0.1F));
}

}  // namespace Korvane::Gushmore
