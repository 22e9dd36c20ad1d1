/*
 * Arranges children in a grid whose cell is the largest child's width and height. `Measure` leaves
 * the cell and column count in members that `Place` reads, so it must run first.
 */
#include "engine/widgets/grid_layout.h"

namespace Korvane::Gushmore {
namespace {

constexpr float kRoundingRoom = 0.01F;

}  // namespace

GUSHMORE_COMPONENT(GridLayout);

void GridLayout::Declare(Fields& fields) {
  Layout::Declare(fields);
  fields("cell", _cell)("columns", _columns);
}

void GridLayout::SetColumns(int columns) {
  _columns = columns;
  Invalidate();
}

Vec2 GridLayout::Measure(const std::vector<Object*>& children, Vec2 area) {
  if (children.empty()) return {};
  _measuredCell = {};
  for (Object* child : children) {
    // Without a set cell the children keep their sizes: 200x50 and 100x80 share cells of 200x80.
    if (_cell != Vec2{}) child->SetSize(_cell);
    _measuredCell = {std::max(_measuredCell.x, child->Size().x), std::max(_measuredCell.y, child->Size().y)};
  }
  const Vec2 pitch = _measuredCell + _spacing;
  const int count = static_cast<int>(children.size());
  // The last column needs no spacing after it, so one is added to the area: 320 holds three cells
  // of 100 with spacing 10.
  const int fitting = Saturate<int>((area.x + _spacing.x + kRoundingRoom) / pitch.x);
  _measuredColumns = std::clamp(_columns > 0 ? _columns : fitting, 1, count);
  const int rows = (count + _measuredColumns - 1) / _measuredColumns;
  return pitch * Vec2{static_cast<float>(_measuredColumns), static_cast<float>(rows)} - _spacing;
}

void GridLayout::Place(const std::vector<Object*>& children, const Rect& block) {
  const Vec2 pitch = _measuredCell + _spacing;
  const int count = static_cast<int>(children.size());
  for (int index = 0; index < count; ++index) {
    const int row = index / _measuredColumns;
    // With 5 children in 3 columns the second row lacks one, and centring shifts it by half a
    // column.
    const int emptyCells = std::max(0, (row + 1) * _measuredColumns - count);
    const float column = static_cast<float>(index % _measuredColumns) +
                         static_cast<float>(emptyCells) * AlignmentShare(_align, _valign).x;
    const Vec2 topLeft = block.At({0, 1}) + pitch * Vec2{column, static_cast<float>(-row)};
    PlaceCorner(*children[index], topLeft + _measuredCell * Vec2{0.5F, -0.5F} - children[index]->Size() / 2);
  }
}

}  // namespace Korvane::Gushmore
