/*
 * Finds a pump's template by looking up its kind among the rows declared as data.
 */
#include "extraction/hand/machine_prefabs_container.h"

#include "core/catalogue/catalogue.h"

namespace Korvane::Gushmore {

GUSHMORE_DATA(MachinePrefabsContainer);

const Template& MachinePrefabsContainer::GetMachineReference(MachineType type) const {
  return RowOf(_machines, type).value;
}

}  // namespace Korvane::Gushmore
