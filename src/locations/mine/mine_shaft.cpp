/*
 * Runs an endless shaft with a fixed set of rows: after each scroll the top one is reused at the
 * bottom. A repeating check scrolls when digging has come far enough down, saves the rows, then
 * reveals ground next to dug cells. `_scrolling` is set from RowsUp until ResortRows, so no second
 * scroll can start in between.
 */
#include "locations/mine/mine_shaft.h"

#include <cmath>
#include <cstddef>
#include <vector>

#include "engine/animation/tween.h"

namespace Korvane::Gushmore {
namespace {

constexpr float kFirstCheckSeconds = 1;
constexpr float kCheckSeconds = 0.5F;
constexpr float kScrollSeconds = 0.2F;
constexpr float kResortDelaySeconds = 0.2F;
constexpr float kBackgroundStep = 1;
/// The shaft scrolls as soon as digging reaches this row from the bottom.
constexpr std::size_t kFrontRow = 4;

void MoveUp(const Ref<Object>& object, float distance) {
  Tween::LocalMoveY(object, object->LocalPosition().y + distance, kScrollSeconds).Ease(Ease::Linear);
}

}  // namespace

GUSHMORE_COMPONENT(MineShaft);

void MineShaft::Declare(Fields& fields) {
  fields("row", _rowTemplate)("rowsCount", _rowsCount)("step", _step);
  fields("movingBackground", _movingBackground)("backgroundPeriod", _backgroundPeriod);
}

void MineShaft::Start() {
  SpawnRows();
  SaveRows();
  InvokeRepeating(kFirstCheckSeconds, kCheckSeconds, &MineShaft::CheckNeedRowUp);
}

void MineShaft::OnApplicationPause(bool paused) {
  if (paused) SaveRows();
}

void MineShaft::SpawnRows() {
  // Rows are made from the top, and the lowest sits one step below zero: with 8 rows, positions 7
  // to 0 stand at 6 steps down to -1.
  for (int position = _rowsCount - 1; position >= 0; --position) {
    _rows.push_back(_rowTemplate.Instantiate<MineRow>(this));
    _rows.back()->GetObject()->SetLocalPosition({0, static_cast<float>(position - 1) * _step});
  }
  const auto states = MineShaftUtils::LoadRows(_rowsCount, static_cast<int>(_rows.front()->Slots().size()));
  for (std::size_t index = 0; index < _rows.size(); ++index) _rows[index]->Setup(states[index]);
}

void MineShaft::SaveRows() const {
  // Saving an empty list would still mark the shaft as saved, and the next load would not build a
  // fresh one.
  if (_rows.empty()) return;
  std::vector<MineRowState> states;
  for (const auto& row : _rows) states.push_back(row->State());
  MineShaftUtils::SaveRows(states);
}

void MineShaft::CheckDarkGrounds() {
  const auto reveal = [this](std::size_t row, std::size_t neighbour) {
    _rows[row]->OpenSlots(_rows[neighbour]->GetOpenSlotsNumbers());
    _rows[row]->CheckSlots();
  };
  // Index 0 is the top, so this sweep looks at the row above and the next one at the row below.
  for (std::size_t row = _rows.size() - 1; row > 0; --row) reveal(row, row - 1);
  for (std::size_t row = 0; row + 1 < _rows.size(); ++row) reveal(row, row + 1);
}

void MineShaft::ResetSlots() {
  for (const auto& row : _rows) {
    for (const auto& slot : row->Slots()) slot->SetLight(false);
  }
}

void MineShaft::CheckNeedRowUp() {
  if (!_scrolling && !_rows.at(_rows.size() - kFrontRow)->GetOpenSlotsNumbers().empty()) RowsUp();
  SaveRows();
  CheckDarkGrounds();
}

void MineShaft::RowsUp() {
  _scrolling = true;
  for (const auto& row : _rows) MoveUp(row->GetObject(), _step);
  // Whole periods are dropped so the height stays bounded over many scrolls; the picture repeats,
  // so the jump doesn't show.
  _movingBackground->SetLocalPosition({0, std::fmod(_movingBackground->LocalPosition().y, _backgroundPeriod)});
  MoveUp(_movingBackground, kBackgroundStep);
  Invoke(kScrollSeconds + kResortDelaySeconds, &MineShaft::ResortRows);
}

void MineShaft::ResortRows() {
  const Ref<MineRow> row = _rows.front();
  _rows.pop_front();
  // This comes before the move, so treasures set off from the top and are not carried to the
  // bottom with their cells.
  row->SetDarkSlots();
  row->GetObject()->SetLocalPosition({0, -_step});
  _rows.push_back(row);
  _scrolling = false;
}

}  // namespace Korvane::Gushmore
