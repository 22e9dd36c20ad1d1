#pragma once

#include "engine/content/template.h"

namespace Korvane::Gushmore {

/// Makes an effect at a place in the world and destroys it after so many play seconds.
Ref<Object> ShowPassingEffect(const Template& effect, Vec2 position, float seconds, const ObjectRef& parent = nullptr);

}  // namespace Korvane::Gushmore
