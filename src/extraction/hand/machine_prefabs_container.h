#pragma once

#include <vector>

#include "core/catalogue/kind_row.h"
#include "engine/content/data.h"
#include "engine/content/template.h"
#include "extraction/machines/machine_type.h"

namespace Korvane::Gushmore {

/// The template of each kind of pump.
class MachinePrefabsContainer final : public DataAsset {
 public:
  void Declare(Fields& fields) override { fields("machine", _machines); }

  /// Throws `std::out_of_range` for a kind without one.
  const Template& GetMachineReference(MachineType type) const;

 private:
  std::vector<KindRow<MachineType, Template, "template">> _machines;
};

}  // namespace Korvane::Gushmore
