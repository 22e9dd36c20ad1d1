#include "extraction/upgrades_dialog/upgrades_list_dialog.h"

#include <algorithm>
#include <utility>
#include <variant>

#include "core/boot/context.h"
#include "core/messaging/messenger.h"
#include "engine/text/text.h"
#include "extraction/upgrades/location_upgrade_utils.h"
#include "extraction/upgrades/machine_upgrade_utils.h"
#include "extraction/upgrades_dialog/location_pomp_icon.h"
#include "extraction/upgrades_dialog/location_upgrade_item_view.h"
#include "extraction/upgrades_dialog/machine_upgrade_item_view.h"
#include "extraction/upgrades_dialog/upgrade_purchase.h"
#include "locations/table/location_info_setup.h"

namespace Korvane::Gushmore {
namespace {

bool IsSoldOut(const UpgradeRow& row) {
  const auto* upgrade = std::get_if<const LocationUpgrade*>(&row);
  return upgrade != nullptr && !LocationUpgradeUtils::CanBuy(**upgrade);
}

bool CostsRubies(const UpgradeRow& row) {
  const auto* upgrade = std::get_if<const LocationUpgrade*>(&row);
  return upgrade != nullptr && (*upgrade)->priceType == PriceType::DIAMONDS_RUBIN;
}

}  // namespace

GUSHMORE_COMPONENT(UpgradesListDialog);

Ref<UpgradesListDialog> OilDialogsContainer::ShowUpgradesListDialog(const std::vector<UpgradeRow>& upgrades,
                                                                    const LocationInfoSetup& locationInfoSetup,
                                                                    UpgradeType upgradeType) {
  return Open<UpgradesListDialog>("dialogs/upgrades_list_dialog", [&](UpgradesListDialog& dialog) {
    dialog.Setup(upgrades, locationInfoSetup.type, upgradeType);
  });
}

void UpgradesListDialog::Declare(Fields& fields) {
  fields("listView", _listView)("diamonds", _diamonds)("pompIcon", _pompIcon);
}

void UpgradesListDialog::Setup(std::vector<UpgradeRow> upgrades, LocationType location, UpgradeType upgradeType) {
  _upgrades = std::move(upgrades);
  _location = location;
  _soldOutCount = 0;
  if (upgradeType == UpgradeType::MACHINE) {
    SetTitle("machine_upgrade_dialog_title");
    SetAlignment(RecycleListView::Alignment::Middle);
  } else if (location == LocationType::HOME) {
    SetTitle("barrel_upgrade_dialog_title");
  }
  _pompIcon->Setup(location, upgradeType);
  if (std::ranges::none_of(_upgrades, CostsRubies)) HideDiamonds();
  Refresh();
}

void UpgradesListDialog::SetTitle(const std::string& term) { Title()->SetTerm(term); }

void UpgradesListDialog::HideDiamonds() { _diamonds->SetActive(false); }

int UpgradesListDialog::GetUpgradeIndex(const UpgradeRow& upgrade) const {
  const auto found = std::ranges::find(_upgrades, upgrade);
  return found == _upgrades.end() ? -1 : static_cast<int>(found - _upgrades.begin());
}

void UpgradesListDialog::Hide() {
  if (Visible()) Messenger::Broadcast(MessengerKeys::SHOP_CLOSED);
  Dialog::Hide();
}

void UpgradesListDialog::SetupView(int position, int /*type*/, const Ref<Object>& row) {
  const UpgradeRow upgrade = _upgrades.at(position);
  const Action onBuy(this, [this, upgrade] { Buy(upgrade); });
  if (const auto* machine = std::get_if<const MachineUpgrade*>(&upgrade)) {
    row->GetInChildren<MachineUpgradeItemView>()->Setup(**machine, position, onBuy);
  } else {
    row->GetInChildren<LocationUpgradeItemView>()->Setup(*std::get<const LocationUpgrade*>(upgrade), _location,
                                                         position, onBuy);
  }
}

void UpgradesListDialog::Start() {
  Dialog::Start();
  _listView->SetAdapter(this);
}

void UpgradesListDialog::OnDestroy() {
  if (!Context::IsSaveOpen()) return;
  MachineUpgradeUtils::SetMinUpgradePrice();
  LocationUpgradeUtils::SetMinUpgradePrice();
}

void UpgradesListDialog::Buy(const UpgradeRow& upgrade) {
  const Action refresh(this, &UpgradesListDialog::Refresh);
  const Action hide(this, &UpgradesListDialog::Hide);
  std::visit([&](const auto* row) { UpgradePurchase::Buy(*row, refresh, hide); }, upgrade);
}

void UpgradesListDialog::Refresh() {
  SortUpgrades();
  _listView->OnItemsChanged();
}

void UpgradesListDialog::SortUpgrades() {
  const auto count = static_cast<std::size_t>(std::ranges::count_if(_upgrades, IsSoldOut));
  if (std::exchange(_soldOutCount, count) == count) return;

  std::vector<UpgradeRow> soldOut;
  while (soldOut.size() < count) {
    // A row that slides into a freed place waits for the next pass, which sets the order of the bought rows.
    for (std::ptrdiff_t position = 0; position < std::ssize(_upgrades); ++position) {
      const auto row = _upgrades.begin() + position;
      if (!IsSoldOut(*row)) continue;
      soldOut.push_back(*row);
      _upgrades.erase(row);
    }
  }
  _upgrades.insert(_upgrades.end(), soldOut.begin(), soldOut.end());
}

}  // namespace Korvane::Gushmore
