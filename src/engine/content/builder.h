#pragma once

#include <string>

#include "engine/scene/object.h"

namespace Korvane::Gushmore {

/// Builds a template's objects, dormant until they are given a parent. Throws `ContentError` and leaves nothing.
Ref<Object> BuildTemplate(const std::string& name);
/// The same for a scene; its roots are the children of the result.
Ref<Object> BuildScene(const std::string& name);
/// -1 when the scene has none.
int SceneIndex(const std::string& name);

}  // namespace Korvane::Gushmore
