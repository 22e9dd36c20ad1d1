/*
 * Works on the cells of one row as a whole: copies them to and from saved state, reveals dark
 * ones, and lights or blasts them. MineShaft passes the dug numbers of one row to OpenSlots of the
 * next, then CheckSlots spreads the reveal sideways.
 */
#include "locations/mine/mine_row.h"

#include <cstddef>

#include "locations/mine/mine_tresure.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(MineRow);

void MineRow::Setup(const MineRowState& state) {
  _rowNumber = state.number;
  // The state needs a ground for each cell, as `at` throws when it runs short; extra grounds are
  // ignored.
  for (std::size_t number = 0; number < _slots.size(); ++number) _slots[number]->SetSlotType(state.grounds.at(number));
}

MineRowState MineRow::State() const {
  MineRowState state{_rowNumber, {}};
  for (const auto& slot : _slots) state.grounds.push_back(slot->SlotGroundType());
  return state;
}

std::vector<int> MineRow::GetOpenSlotsNumbers() const {
  std::vector<int> numbers;
  for (std::size_t number = 0; number < _slots.size(); ++number) {
    if (_slots[number]->IsDug()) numbers.push_back(static_cast<int>(number));
  }
  return numbers;
}

void MineRow::OpenSlots(const std::vector<int>& numbers) {
  for (const int number : numbers) {
    if (_slots.at(number)->IsDark()) _slots[number]->SetRandomGround();
  }
}

void MineRow::CheckSlots() {
  // DrawGround never yields DESTROYED, so a reveal doesn't run on: dug, dark, dark becomes dug,
  // ground, dark.
  for (std::size_t right = 1; right < _slots.size(); ++right) {
    if (_slots[right - 1]->IsDug() && _slots[right]->IsDark()) _slots[right]->SetRandomGround();
  }
  for (std::size_t right = _slots.size() - 1; right > 0; --right) {
    if (_slots[right]->IsDug() && _slots[right - 1]->IsDark()) _slots[right - 1]->SetRandomGround();
  }
}

void MineRow::SetDarkSlots() {
  for (const auto& slot : _slots) {
    if (slot->Tresure()) slot->Tresure()->AutoCollect();
    slot->SetSlotType(GroundType::DARK);
  }
}

void MineRow::SelectRow(const MineSlot& slot) {
  for (const auto& cell : CellsInBlast(slot)) cell->SetLight(true);
}

void MineRow::DestroyRow(const MineSlot& slot) {
  for (const auto& cell : CellsInBlast(slot)) cell->BreakSlot(true);
}

std::vector<Ref<MineSlot>> MineRow::CellsInBlast(const MineSlot& slot) const {
  // A copy, so that adding the cell below leaves the row itself unchanged.
  std::vector<Ref<MineSlot>> cells = _slots;
  if (const Ref<MineSlot> below = slot.Neighbour({0, -1})) cells.push_back(below);
  return cells;
}

}  // namespace Korvane::Gushmore
