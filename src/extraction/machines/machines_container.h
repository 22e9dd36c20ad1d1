#pragma once

#include <vector>

#include "extraction/machines/machine.h"

namespace Korvane::Gushmore {

/// The catalogue of pumps.
class MachinesContainer final {
 public:
  /// Throws `std::out_of_range` for `NONE`.
  static const Machine& Get(MachineType type);
  static const std::vector<Machine>& GetAll();
};

}  // namespace Korvane::Gushmore
