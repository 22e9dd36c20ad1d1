#pragma once

#include <vector>

#include "engine/content/data.h"
#include "engine/content/template.h"
#include "extraction/machines/machine_type.h"

namespace Korvane::Gushmore {

/// The drop template of each kind of pump, in the order of `MachineType`.
class DropItemPrefabsContainer final : public DataAsset {
 public:
  void Declare(Fields& fields) override { fields("dropItems", _dropItems); }

  /// Throws `std::out_of_range` for a kind beyond the list.
  const Template& Get(MachineType type) const;
  const Template& Get() const { return _dropItems.at(0); }
  const Template& GetLast() const { return _dropItems.at(_dropItems.size() - 1); }

 private:
  std::vector<Template> _dropItems;
};

}  // namespace Korvane::Gushmore
