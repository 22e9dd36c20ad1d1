#pragma once

#include <vector>

#include "locations/mine/ground_type.h"

namespace Korvane::Gushmore {

/// One row of the shaft as it is saved: its number, and its grounds by slot number.
struct MineRowState {
  int number = 0;
  std::vector<GroundType> grounds;
};

/// The shaft that is kept on this device, and the odds of its ground.
class MineShaftUtils final {
 public:
  /// The rows from the top; a fresh shaft when none was saved.
  static std::vector<MineRowState> LoadRows(int rowsCount, int slotsCount);
  /// Writes the rows and the marks that say so in one go.
  static void SaveRows(const std::vector<MineRowState>& rows);

  /// What a dark cell turns out to be when digging reaches it.
  static GroundType DrawGround();
  /// The same for a given roll, from 1 to 101.
  static GroundType GroundOfRoll(float roll);
  /// What an explosion leaves of a dark cell.
  static GroundType DrawBlastedGround();
};

}  // namespace Korvane::Gushmore
