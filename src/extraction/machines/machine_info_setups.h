#pragma once

#include "extraction/machines/equipment_info_setup.h"
#include "extraction/machines/machine_type.h"

namespace Korvane::Gushmore {

using MachineInfoSetup = EquipmentInfoSetup<MachineType>;

/// The names, pictures and effects of the machines.
class MachineInfoSetups final : public EquipmentInfoSetups<MachineType> {
 public:
  static const MachineInfoSetups& Shipped();
};

}  // namespace Korvane::Gushmore
