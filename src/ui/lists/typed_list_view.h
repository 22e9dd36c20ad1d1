#pragma once

#include <vector>

#include "ui/lists/list_adapter.h"
#include "ui/lists/row_pools.h"

namespace Korvane::Gushmore {

/// A short list with a row for every entry, from several templates. A layout on its object places the rows.
class TypedListView final : public Component {
 public:
  using IListAdapter = ITypedListAdapter;

  void Declare(Fields& fields) override { fields("itemSamples", _itemSamples); }

  void SetAdapter(AdapterRef<IListAdapter> adapter);
  void OnItemsChanged();
  void OnItemAdded() { Place(_adapter->GetItemsCount() - 1); }
  void OnItemChanged(int position);
  void OnItemRemoved(int position);

 private:
  void Start() override { OnItemsChanged(); }
  void Place(int position);

  std::vector<Template> _itemSamples;
  AdapterRef<IListAdapter> _adapter;
  std::vector<RowPools::Row> _rows;
  RowPools _pools;
};

}  // namespace Korvane::Gushmore
