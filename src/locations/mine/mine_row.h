#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "locations/mine/mine_shaft_utils.h"
#include "locations/mine/mine_slot.h"

namespace Korvane::Gushmore {

/// One row of the shaft. A cell's slot number is its place from the left.
class MineRow final : public Component {
 public:
  void Declare(Fields& fields) override { fields("slots", _slots); }

  const std::vector<Ref<MineSlot>>& Slots() const { return _slots; }
  void Setup(const MineRowState& state);
  MineRowState State() const;

  std::vector<int> GetOpenSlotsNumbers() const;
  /// Reveals those of these cells that are dark.
  void OpenSlots(const std::vector<int>& numbers);
  /// Reveals the dark cells beside dug ones.
  void CheckSlots();
  /// Collects the treasures that came out of this row, and makes it unseen ground again.
  void SetDarkSlots();

  /// Lights this row and the cell below `slot`.
  void SelectRow(const MineSlot& slot);
  /// Blows up the same cells.
  void DestroyRow(const MineSlot& slot);

 private:
  std::vector<Ref<MineSlot>> CellsInBlast(const MineSlot& slot) const;

  std::vector<Ref<MineSlot>> _slots;
  int _rowNumber = 0;
};

}  // namespace Korvane::Gushmore
