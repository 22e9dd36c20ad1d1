/*
 * Looks up a barrel's template by a linear search; the returned pointer leads into `_barrels`, so
 * it must not outlive this asset's rows.
 */
#include "extraction/container_views/home_containers_prefabs_container.h"

#include <algorithm>

namespace Korvane::Gushmore {

GUSHMORE_DATA(HomeContainersPrefabsContainer);

const Template* HomeContainersPrefabsContainer::GetBarrelReference(HomeContainerType type) const {
  const auto found = std::ranges::find(_barrels, type, &BarrelPrefabsStruct::type);
  return found != _barrels.end() ? &found->value : nullptr;
}

}  // namespace Korvane::Gushmore
