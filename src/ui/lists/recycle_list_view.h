#pragma once

#include <map>
#include <vector>

#include "engine/widgets/scroll_view.h"
#include "ui/lists/list_adapter.h"
#include "ui/lists/list_layout.h"
#include "ui/lists/row_pools.h"

namespace Korvane::Gushmore {

/// A list of any length that keeps rows only for what is in view. It sits on the content of a `ScrollView`.
class RecycleListView final : public Component {
 public:
  using IListAdapter = ITypedListAdapter;
  using Orientation = ListLayout::Orientation;
  using Alignment = ListLayout::Alignment;
  GUSHMORE_NESTED_ENUM(PositionSourceType, LINEAR, GRID)

  void Declare(Fields& fields) override;

  void SetAdapter(AdapterRef<IListAdapter> adapter);
  // Call these once the adapter's data has changed.
  void OnItemsChanged();
  void OnItemChanged(int position);
  void OnItemRemoved(int position);
  void OnItemAdded() { OnItemAdded(_adapter->GetItemsCount() - 1); }
  void OnItemAdded(int position);

  void SetLayoutAlignment(Alignment alignment) { _layout.alignment = alignment; }
  /// Empty while that entry is out of view.
  Ref<Object> RowAt(int position) const;
  /// Brings the entry as near to the middle of the view as it goes; its row exists on return.
  void ScrollTo(int position);

  Ref<Object> Parent() const { return GetObject(); }
  Ref<ScrollView> ScrollRect() const { return Self().Parent()->Get<ScrollView>(); }

 private:
  void Awake() override;
  void Start() override { OnItemsChanged(); }

  void Arrange();
  void UpdateVisibleRows();
  void Place(int position);
  void Free(int position);
  void Renumber(int from, int step);
  void MoveToItsPlace(int position, Object& row) const;
  Vec2 OriginAnchor() const;
  /// The view, and a little around it, in the layout's terms.
  Rect VisibleBand() const;

  std::vector<Template> _itemSamples;
  PositionSourceType _layoutType = PositionSourceType::LINEAR;
  int _lineSize = 2;
  ListLayout _layout;

  AdapterRef<IListAdapter> _adapter;
  std::vector<Rect> _places;
  std::map<int, RowPools::Row> _rows;
  RowPools _pools;
};

}  // namespace Korvane::Gushmore
