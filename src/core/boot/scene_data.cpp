/*
 * Collects values for the next scene and makes them readable when Scenes::OnLoaded is raised.
 */
#include "core/boot/scene_data.h"

#include <utility>

#include "engine/scene/scenes.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(SceneData);

void SceneData::Setup() {
  // A value added in scene A is readable in B and gone in C, since each load replaces the active
  // bundle and empties the next one.
  Scenes::OnLoaded().Add(this, [this] { _activeBundle = std::exchange(_nextBundle, {}); });
  OnComplete();
}

std::string SceneData::GetString(const std::string& key) const {
  const auto entry = _activeBundle.strings.find(key);
  return entry != _activeBundle.strings.end() ? entry->second : std::string();
}

std::any SceneData::GetObject(const std::string& key) const {
  const auto entry = _activeBundle.objects.find(key);
  return entry != _activeBundle.objects.end() ? entry->second : std::any();
}

}  // namespace Korvane::Gushmore
