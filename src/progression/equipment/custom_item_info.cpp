/*
 * Copies the display data of an item out of the machine or the container setups, whichever family
 * it belongs to.
 */
#include "progression/equipment/custom_item_info.h"

#include "extraction/containers/home_container_info_setups.h"
#include "extraction/machines/machine_info_setups.h"

namespace Korvane::Gushmore {

CustomItemInfo CustomItemInfo::Of(const CustomItemData& item) {
  // The generic lambda serves both setup types because their fields share names; the values must
  // follow the field order of CustomItemInfo.
  const auto from = [](const auto& setup) {
    return CustomItemInfo{setup.nameKey,     setup.descriptionKeys, setup.effects,
                          setup.bonusValues, setup.graphic,         setup.priceTypeImage};
  };
  return item.IsPump() ? from(MachineInfoSetups::Shipped().Get(item.GetMachineType()))
                       : from(HomeContainerInfoSetups::Shipped().Get(item.GetHomeContainerType()));
}

}  // namespace Korvane::Gushmore
