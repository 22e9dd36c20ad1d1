#pragma once

#include "extraction/containers/home_container_type.h"
#include "extraction/machines/equipment_info_setup.h"

namespace Korvane::Gushmore {

using HomeContainerInfoSetup = EquipmentInfoSetup<HomeContainerType>;

/// The names, pictures and effects of the barrels.
class HomeContainerInfoSetups final : public EquipmentInfoSetups<HomeContainerType> {
 public:
  static const HomeContainerInfoSetups& Shipped();
};

}  // namespace Korvane::Gushmore
