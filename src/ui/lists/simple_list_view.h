#pragma once

#include <vector>

#include "ui/lists/list_adapter.h"
#include "ui/lists/row_pools.h"

namespace Korvane::Gushmore {

/// A short list with a row for every entry, from one template. A layout on its object places the rows.
class SimpleListView final : public Component {
 public:
  using IListAdapter = ISimpleListAdapter;

  void Declare(Fields& fields) override { fields("itemSample", _itemSample); }

  void SetAdapter(AdapterRef<IListAdapter> adapter);
  void OnItemsChanged();
  void OnItemAdded();
  void OnItemChanged(int position) { _adapter->SetupView(position, _rows.at(position).object); }
  void OnItemRemoved(int position);

 private:
  void Start() override { OnItemsChanged(); }
  void AppendRow();

  Template _itemSample;
  AdapterRef<IListAdapter> _adapter;
  std::vector<RowPools::Row> _rows;
  RowPools _pools;
};

}  // namespace Korvane::Gushmore
