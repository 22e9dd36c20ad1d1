/*
 * Shows an adapter's items in pooled rows, kept only for positions in or near the view. `_rows`
 * maps positions to the rows on show; the change notices adjust it and call `Arrange`, which works
 * out all places and the content's length. `UpdateVisibleRows`, also run on each scroll change,
 * then frees what has left and fills what has come. The adapter's data must change before the
 * notice, because its count and view types are read again at once.
 */
#include "ui/lists/recycle_list_view.h"

#include <algorithm>
#include <utility>

namespace Korvane::Gushmore {
namespace {

/// The share of the view's size by which rows are kept beyond each edge.
constexpr float kMargin = 0.05F;

}  // namespace

GUSHMORE_COMPONENT(RecycleListView);

void RecycleListView::Declare(Fields& fields) {
  fields("itemSamples", _itemSamples)("layoutType", _layoutType)("lineSize", _lineSize);
  fields("orientation", _layout.orientation)("alignment", _layout.alignment);
  fields("scrollPadding", _layout.scrollPadding)("itemsPadding", _layout.itemsPadding);
}

void RecycleListView::Awake() { ScrollRect()->OnValueChanged.Add(this, &RecycleListView::UpdateVisibleRows); }

void RecycleListView::SetAdapter(AdapterRef<IListAdapter> adapter) {
  _adapter = std::move(adapter);
  OnItemsChanged();
}

void RecycleListView::OnItemsChanged() {
  if (!_adapter) return;
  while (!_rows.empty()) Free(_rows.begin()->first);
  Arrange();
}

void RecycleListView::OnItemChanged(int position) {
  // Freeing is enough to refresh the item: if it is in view, `UpdateVisibleRows` finds it without
  // a row and sets one up.
  Free(position);
  Arrange();
}

void RecycleListView::OnItemRemoved(int position) {
  // Must come before the renumbering, which would move this row too, onto the position before it.
  // After removing 3, row 4 becomes 3.
  Free(position);
  Renumber(position, -1);
  Arrange();
}

void RecycleListView::OnItemAdded(int position) {
  // Leaves `position` without a row, for `Arrange` to fill if it is in view.
  Renumber(position, 1);
  Arrange();
}

Ref<Object> RecycleListView::RowAt(int position) const {
  const auto found = _rows.find(position);
  return found != _rows.end() ? found->second.object : nullptr;
}

void RecycleListView::ScrollTo(int position) {
  const Vec2 centre = _places.at(position).Centre();
  const Vec2 view = Self().Parent()->Size();
  const Vec2 spare = Self().Size() - view;
  if (_layout.IsVertical()) {
    // A centre 1000 down in a view of 600 puts the view's top at 700; with 2000 to spare the
    // position is 1 - 0.35 = 0.65.
    ScrollRect()->SetVerticalPosition(1 - InverseLerp(0, spare.y, -centre.y - view.y / 2));
  } else {
    ScrollRect()->SetHorizontalPosition(InverseLerp(0, spare.x, centre.x - view.x / 2));
  }
  UpdateVisibleRows();
}

void RecycleListView::Arrange() {
  // Places come from the templates' sizes, so an item has one without having a row.
  std::vector<Vec2> sampleSizes;
  for (const Template& sample : _itemSamples) sampleSizes.push_back(sample.Size());
  std::vector<Vec2> sizes;
  for (int position = 0, count = _adapter->GetItemsCount(); position < count; ++position) {
    sizes.push_back(sampleSizes.at(_adapter->GetViewTypeNumber(position)));
  }

  _layout.lineSize = _layoutType == PositionSourceType::GRID ? _lineSize : 1;
  ListLayout::Result arranged = _layout.Arrange(sizes);
  _places = std::move(arranged.rows);
  Vec2 size = Self().Size();
  (_layout.IsVertical() ? size.y : size.x) = arranged.length;
  Self().SetSize(size);

  // Rows already on show are moved without a new `SetupView`.
  for (const auto& [position, row] : _rows) MoveToItsPlace(position, *row.object);
  UpdateVisibleRows();
}

void RecycleListView::UpdateVisibleRows() {
  if (!_adapter) return;
  const Rect band = VisibleBand();
  const auto isVisible = [&](int position) {
    const Rect& place = _places[position];
    return _layout.IsVertical() ? place.max.y > band.min.y && place.min.y < band.max.y
                                : place.max.x > band.min.x && place.min.x < band.max.x;
  };
  // All that has left goes first, so that its rows serve what has come.
  for (int position = 0; position < std::ssize(_places); ++position) {
    if (!isVisible(position)) Free(position);
  }
  for (int position = 0; position < std::ssize(_places); ++position) {
    if (isVisible(position) && !_rows.contains(position)) Place(position);
  }
}

void RecycleListView::Place(int position) {
  const int type = _adapter->GetViewTypeNumber(position);
  const RowPools::Row row = _pools.Obtain(_itemSamples.at(type), this);
  _rows[position] = row;
  // Set before the position, which is measured from the anchors.
  row.object->SetAnchors({OriginAnchor(), OriginAnchor()});
  MoveToItsPlace(position, *row.object);
  _adapter->SetupView(position, type, row.object);
}

void RecycleListView::Free(int position) {
  // A position without a row yields an empty node, so callers may pass one.
  if (const auto entry = _rows.extract(position)) _pools.Free(entry.mapped());
}

void RecycleListView::Renumber(int from, int step) {
  // Rebuilt in an emptied map, so that a shifted row cannot overwrite one not yet visited.
  for (const auto& [position, row] : std::exchange(_rows, {}))
    _rows[position < from ? position : position + step] = row;
}

void RecycleListView::MoveToItsPlace(int position, Object& row) const {
  row.SetAnchoredPosition(_places.at(position).At(row.Pivot()));
}

Vec2 RecycleListView::OriginAnchor() const { return _layout.IsVertical() ? Vec2{0.5F, 1} : Vec2{0, 0.5F}; }

Rect RecycleListView::VisibleBand() const {
  const Rect view = Self().Parent()->LocalRect();
  // The point from which the places are measured, seen from the view's object.
  const Vec2 origin = Self().LocalPosition() + Self().LocalRect().At(OriginAnchor());
  // A view 600 high gives a band of 660, 30 beyond each edge.
  return Rect::Around(view.Centre() - origin, view.Size() * (1 + 2 * kMargin));
}

}  // namespace Korvane::Gushmore
