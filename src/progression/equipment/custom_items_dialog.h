#pragma once

#include <vector>

#include "progression/equipment/custom_item_data.h"
#include "ui/dialogs/dialog.h"
#include "ui/lists/list_adapter.h"

namespace Korvane::Gushmore {

class RecycleListView;
class Toggle;

/// The equipment shop: pumps and barrels to buy, rent and put to use.
class CustomItemsDialog final : public Dialog, public ITypedListAdapter {
 public:
  void Declare(Fields& fields) override;
  void Setup(std::vector<MachineType> pumps, std::vector<HomeContainerType> barrels);
  void SetupMachines();
  void SetupBarrels();
  /// Does what the item's state offers.
  void OnItemClicked(CustomItemData item);
  /// Hands over every listed item that is for sale, free of charge.
  void OpenAllBarrelsAndPumps();
  /// The row of the first item that can be rented; empty while it is out of view.
  Ref<Object> RentedEquipment() const;

  int GetItemsCount() const override { return static_cast<int>(_items.size()); }
  void SetupView(int position, int type, const Ref<Object>& row) override;

 private:
  void Start() override;
  void ShowItems(const char* titleKey);
  void BuyForMoney(const CustomItemData& item);
  void BuyForDiamonds(const CustomItemData& item);
  void BuyForHolidayCurrency(const CustomItemData& item);

  Ref<RecycleListView> _listView;
  Ref<Toggle> _machinesButton;
  Ref<Toggle> _barrelsButton;
  std::vector<MachineType> _machineTypes;
  std::vector<HomeContainerType> _homeContainerTypes;
  std::vector<CustomItemData> _items;
};

}  // namespace Korvane::Gushmore
