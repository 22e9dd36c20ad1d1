/*
 * Moves the inventory's rows between fixed anchors, once at the start and again on each
 * CHEST_OPENED heard while enabled.
 */
#include "casino/chest_list/chests_list_view.h"

#include <algorithm>
#include <cstddef>

#include "casino/chest_list/chest_inventory_item_view.h"
#include "core/messaging/messenger.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(ChestsListView);

void ChestsListView::OnEnable() { Messenger::AddListener(MessengerKeys::CHEST_OPENED, this, &ChestsListView::Sort); }

void ChestsListView::OnDisable() { Messenger::RemoveListeners(this); }

void ChestsListView::Sort() {
  auto rows = Self().GetAllInChildren<ChestInventoryItemView>();
  // The diamond row takes no anchor and stays where it is.
  std::erase_if(rows, [](const auto& row) { return row->Type() == ChestType::DIAMOND; });
  // Order within each group is kept: stocks of 0, 2 and 1 come out as 2, 1, 0.
  std::stable_partition(rows.begin(), rows.end(), [](const auto& row) { return row->Active(); });
  for (std::size_t index = 0; index < rows.size(); ++index) rows[index]->GetObject()->SetParent(_anchors.at(index));
}

}  // namespace Korvane::Gushmore
