#pragma once

#include <string>
#include <vector>

#include "extraction/upgrades/upgrade_type.h"
#include "locations/table/location_type.h"
#include "ui/dialogs/dialog.h"
#include "ui/dialogs/oil_dialogs_container.h"
#include "ui/lists/recycle_list_view.h"

namespace Korvane::Gushmore {

class LocationPompIcon;

/// Sells the upgrades of a location, or those of the pump.
class UpgradesListDialog final : public Dialog, public RecycleListView::IListAdapter {
 public:
  void Declare(Fields& fields) override;

  /// The rows point into the catalogues.
  void Setup(std::vector<UpgradeRow> upgrades, LocationType location, UpgradeType upgradeType);
  void SetTitle(const std::string& term);
  void SetAlignment(RecycleListView::Alignment alignment) { _listView->SetLayoutAlignment(alignment); }
  /// Hides the counter of the precious stones.
  void HideDiamonds();
  /// -1 for an upgrade that is not listed.
  int GetUpgradeIndex(const UpgradeRow& upgrade) const;
  /// Empty while the first row is out of view.
  Ref<Object> GetFirstElem() const { return _listView->RowAt(0); }
  void Hide() override;

  int GetItemsCount() const override { return static_cast<int>(_upgrades.size()); }
  int GetViewTypeNumber(int position) const override { return static_cast<int>(_upgrades.at(position).index()); }
  void SetupView(int position, int type, const Ref<Object>& row) override;

 private:
  void Start() override;
  void OnDestroy() override;

  void Buy(const UpgradeRow& upgrade);
  void Refresh();
  void SortUpgrades();

  Ref<RecycleListView> _listView;
  Ref<Object> _diamonds;
  Ref<LocationPompIcon> _pompIcon;

  std::vector<UpgradeRow> _upgrades;
  LocationType _location = LocationType::NONE;
  /// How many rows were sold out when the list was last put in order.
  std::size_t _soldOutCount = 0;
};

}  // namespace Korvane::Gushmore
