/*
 * Keeps `_rows` matched to the adapter's entries, index for index, by trimming or appending at the
 * end and then having the adapter fill each row.
 */
#include "ui/lists/simple_list_view.h"

#include <utility>

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(SimpleListView);

void SimpleListView::SetAdapter(AdapterRef<IListAdapter> adapter) {
  _adapter = std::move(adapter);
  OnItemsChanged();
}

void SimpleListView::OnItemsChanged() {
  if (!_adapter) return;
  // With 5 rows and a count of 3, rows 4 and 3 are freed in that order, so no other row shifts.
  const int count = _adapter->GetItemsCount();
  while (std::ssize(_rows) > count) OnItemRemoved(static_cast<int>(_rows.size()) - 1);
  while (std::ssize(_rows) < count) AppendRow();
  for (int position = 0; position < count; ++position) OnItemChanged(position);
}

void SimpleListView::OnItemAdded() {
  AppendRow();
  OnItemChanged(_adapter->GetItemsCount() - 1);
}

void SimpleListView::OnItemRemoved(int position) {
  _pools.Free(_rows.at(position));
  _rows.erase(_rows.begin() + position);
}

void SimpleListView::AppendRow() {
  _rows.push_back(_pools.Obtain(_itemSample, this));
  _rows.back().object->SetAsLastSibling();
}

}  // namespace Korvane::Gushmore
