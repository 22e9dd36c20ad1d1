/*
 * Builds one row per entry, with the adapter's type number choosing the template. `_rows` and the
 * order of siblings must agree, since a new row finds its place from the one before it.
 */
#include "ui/lists/typed_list_view.h"

#include <utility>

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(TypedListView);

void TypedListView::SetAdapter(AdapterRef<IListAdapter> adapter) {
  _adapter = std::move(adapter);
  OnItemsChanged();
}

void TypedListView::OnItemsChanged() {
  if (!_adapter) return;
  for (const RowPools::Row& row : std::exchange(_rows, {})) _pools.Free(row);
  for (int position = 0; position < _adapter->GetItemsCount(); ++position) Place(position);
}

void TypedListView::OnItemChanged(int position) {
  // The entry may now need another template, so its row is swapped instead of refilled.
  OnItemRemoved(position);
  Place(position);
}

void TypedListView::OnItemRemoved(int position) {
  _pools.Free(_rows.at(position));
  _rows.erase(_rows.begin() + position);
}

void TypedListView::Place(int position) {
  const int type = _adapter->GetViewTypeNumber(position);
  const RowPools::Row row = _pools.Obtain(_itemSamples.at(type), this);
  // Free rows lie among those in use, so the place is counted from the row before.
  row.object->SetAsLastSibling();
  // Going last first keeps the count true: if this row lay at 1 and the one before it at 4, that
  // one has moved to 3, and 4 is right.
  row.object->SetSiblingIndex(position == 0 ? 0 : _rows.at(position - 1).object->SiblingIndex() + 1);
  _rows.insert(_rows.begin() + position, row);
  _adapter->SetupView(position, type, row.object);
}

}  // namespace Korvane::Gushmore
