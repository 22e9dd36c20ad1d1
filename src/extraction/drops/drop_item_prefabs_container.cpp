/*
 * Picks a drop template by using the machine type's number as a list index.
 */
#include "extraction/drops/drop_item_prefabs_container.h"

namespace Korvane::Gushmore {

GUSHMORE_DATA(DropItemPrefabsContainer);

const Template& DropItemPrefabsContainer::Get(MachineType type) const {
  return _dropItems.at(static_cast<std::size_t>(type));
}

}  // namespace Korvane::Gushmore
