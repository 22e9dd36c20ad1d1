#pragma once

#include "engine/content/element.h"
#include "engine/scene/object.h"

namespace Korvane::Gushmore {

/// Gives a new object the attributes of its `<object>` element.
void ApplyObjectSettings(Object& object, const Element& settings);

}  // namespace Korvane::Gushmore
