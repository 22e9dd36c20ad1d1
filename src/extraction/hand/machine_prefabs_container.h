#pragma once

#include <vector>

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
  struct Entry {
    void Declare(Fields& fields) { fields("type", type)("template", source); }

    MachineType type = MachineType::NONE;
    Template source;
  };

  std::vector<Entry> _machines;
};

}  // namespace Korvane::Gushmore
