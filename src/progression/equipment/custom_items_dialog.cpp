/*
 * Runs the equipment shop: it lists either pumps or barrels and carries out what a clicked row
 * offers. Setup stores the two lists of kinds, and SetupMachines or SetupBarrels turns one of them
 * into _items, which the list view reads through the adapter methods. A click brings the item back
 * to OnItemClicked, which asks for its state again and passes it on to buying, renting, applying
 * or the laboratory. The saved game is changed through EquipmentUtils, RentSlot and the wallet.
 */
#include "progression/equipment/custom_items_dialog.h"

#include <stdexcept>
#include <utility>

#include "core/adverts/ads_helper.h"
#include "core/analytics/amplitude_event_sender.h"
#include "core/boot/context.h"
#include "core/extensions/game_extension_utils.h"
#include "core/grants/purchase_utils.h"
#include "core/wallet/counter_manager.h"
#include "engine/base/format.h"
#include "engine/content/registry.h"
#include "engine/text/text.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/toggle.h"
#include "events/holidays/holiday_utils.h"
#include "extraction/containers/home_container_utils.h"
#include "extraction/machines/machine_utils.h"
#include "locations/scene/travel.h"
#include "locations/table/location_utils.h"
#include "progression/equipment/custom_view_item.h"
#include "progression/equipment/equipment_utils.h"
#include "progression/tasks/task_refresher.h"
#include "ui/dialogs/oil_dialogs_container.h"
#include "ui/lists/recycle_list_view.h"

namespace Korvane::Gushmore {

namespace {

using enum CustomItemState;

constexpr float kToastSeconds = 2;

// Travels only if the laboratory has been visited before; otherwise a toast is all that happens.
void GoToLaboratory() {
  if (LocationUtils::GetVisitsCount(LocationType::LABORATORY) > 0) return TravelTo(LocationType::LABORATORY);
  Dialogs().ShowToast("warning_open_lab", "tint", nullptr, kToastSeconds);
}

void Rent(const CustomItemData& item) {
  // Throws for an item without a rent slot, which cannot come here from the RENT state, since that
  // state requires a slot.
  const RentSlot rent = item.Rent().value();
  // A video is asked for only when one is ready, the extension is available and the first rent is
  // used up. If any of these fails, the rent starts at once and free of charge.
  if (Context::AdsHelper().HasVideo() &&
      Context::Features().IsAvailable(GameExtensionType::EXTENSION_CHANGE_EQUIPMENT) &&
      EquipmentUtils::IsFirstRentUsed()) {
    // The slot is captured by value, so the action does not depend on the item still existing when
    // it runs.
    Context::AdsHelper().PlayVideo(Action::Unowned([rent] { rent.StartRent(); }),
                                   item.IsPump() ? "rented_pupm" : "rented_barrel");
  } else {
    EquipmentUtils::SetFirstRentUsed();
    rent.StartRent();
  }
  EquipmentUtils::SendUnlockEvent(item);
}

}  // namespace

GUSHMORE_COMPONENT(CustomItemsDialog);

void CustomItemsDialog::Declare(Fields& fields) {
  fields("listView", _listView)("machinesButton", _machinesButton)("barrelsButton", _barrelsButton);
}

void CustomItemsDialog::Start() {
  Dialog::Start();
  // This one toggle drives both lists: on shows the pumps, off shows the barrels. The barrels
  // toggle therefore needs no listener here.
  _machinesButton->OnValueChanged.Add(this, [this](bool isOn) { isOn ? SetupMachines() : SetupBarrels(); });
}

void CustomItemsDialog::Setup(std::vector<MachineType> pumps, std::vector<HomeContainerType> barrels) {
  _machineTypes = std::move(pumps);
  _homeContainerTypes = std::move(barrels);
  SetupMachines();
}

void CustomItemsDialog::SetupMachines() {
  _items.clear();
  for (const MachineType type : _machineTypes) {
    // The event pump is listed only once it is owned. This also keeps OPEN_IN_EVENT, which
    // OnItemClicked does not handle, out of the list.
    if (type != MachineType::BIG_OIL_EVENT || MachineUtils::IsMachineOwned(type)) _items.emplace_back(type);
  }
  // Set without notifying, as the listener added in Start would call SetupMachines again.
  _machinesButton->SetIsOnWithoutNotify(true);
  ShowItems("item_pumps");
}

void CustomItemsDialog::SetupBarrels() {
  _items.clear();
  for (const HomeContainerType type : _homeContainerTypes) {
    if (type != HomeContainerType::BIG_OIL_EVENT || HomeContainerUtils::IsHomeContainerOwned(type))
      _items.emplace_back(type);
  }
  _barrelsButton->SetIsOnWithoutNotify(true);
  ShowItems("item_barrels");
}

void CustomItemsDialog::ShowItems(const char* titleKey) {
  Title()->SetTerm(titleKey);
  // _items must be filled by now, because the list gets its row count and contents from this
  // adapter.
  _listView->SetAdapter(this);
  _listView->ScrollRect()->SetVerticalPosition(1);
}

void CustomItemsDialog::SetupView(int position, int, const Ref<Object>& row) {
  // The row gets its own copy of the item and returns it on a click, so rebuilding _items does not
  // affect a row's item.
  row->Get<CustomViewItem>()->UpdateState(_items.at(position), {this, &CustomItemsDialog::OnItemClicked});
}

// Index 1 is the second listed item, so the result depends on the order of the kinds given to
// Setup.
Ref<Object> CustomItemsDialog::RentedEquipment() const { return _listView->RowAt(1); }

void CustomItemsDialog::OnItemClicked(CustomItemData item) {
  // clang-format off
  switch (const CustomItemState state = item.State()) {
    case BUY_FOR_MONEY: BuyForMoney(item); break;
    case BUY_FOR_DIAMONDS: BuyForDiamonds(item); break;
    case BUY_FOR_CHRISTMAS_TOYS:
    case BUY_FOR_PUMPKINS: BuyForHolidayCurrency(item); break;
    case WAIT_FOR_APPLY:
    // An item that is on rent but not in use is simply put to use again; its rent end stays as it
    // was.
    case IS_RENTED: EquipmentUtils::SetApplied(item); break;
    case APPLIED: break;
    case CLOSED: GoToLaboratory(); break;
    case RENT: Rent(item); break;
    case IS_COOLDOWN: Dialogs().ShowToast("wait_next_rent", "state_locked", nullptr, kToastSeconds); break;
    default: throw std::out_of_range(Concat("State is not supported : ", state));
  }
  // clang-format on
  TaskRefresher::RefreshTasks();
}

void CustomItemsDialog::BuyForMoney(const CustomItemData& item) {
  const auto price = static_cast<double>(item.Price());
  // The item is captured by value because the grant is also handed to the check below, along with
  // a way to hide this dialog.
  const Action grant = Action::Unowned([item] { EquipmentUtils::SetPurchased(item); });
  // A failed check ends the purchase here, before this method charges or grants anything.
  if (!PurchaseUtils::CheckMoneyAndShowDialogIfNeed(price, grant, {this, &CustomItemsDialog::Hide})) return;
  EquipmentUtils::SendUnlockEvent(item);
  Context::Wallet().AppendCounterValue(CounterType::MONEY, -price);
  grant();
}

void CustomItemsDialog::BuyForDiamonds(const CustomItemData& item) {
  const auto price = static_cast<double>(item.Price());
  // Unlike the money check, this one receives neither a grant nor a way to hide the dialog.
  if (!PurchaseUtils::CheckDiamondsAndShowDialogIfNeed(price)) return;
  Context::Wallet().AppendCounterValue(CounterType::DIAMONDS, -price);
  EquipmentUtils::SendUnlockEvent(item);
  EquipmentUtils::SetPurchased(item);
}

void CustomItemsDialog::BuyForHolidayCurrency(const CustomItemData& item) {
  // Both states that lead here come from a price type that HolidayOf maps to a holiday, so there
  // is a value to take.
  const HolidayType holiday = EquipmentUtils::HolidayOf(item).value();
  if (EquipmentUtils::CanAfford(item)) {
    // This call takes the price as well as handing over the item, so nothing is charged here.
    EquipmentUtils::BuyWithHolidayCurrency(item);
  } else if (HolidayUtils::IsHolidayActive(holiday)) {
    // While the event runs the player can be sent to its purchase dialog, which replaces this one.
    // After it, a notice has to do and the shop stays open.
    Dialogs().ShowHolidayPurchaseDialog(holiday);
    Hide();
  } else {
    holiday == HolidayType::CHRISTMAS ? Dialogs().ShowNoToysDialog() : Dialogs().ShowNoPumpkinsDialog();
  }
  EquipmentUtils::SendUnlockEvent(item);
}

void CustomItemsDialog::OpenAllBarrelsAndPumps() {
  for (const CustomItemData& item : _items) {
    const CustomItemState state = item.State();
    // Owned, applied, rented and closed items have other states and are left alone. A gold item in
    // its cooldown counts as on sale for diamonds and is handed over.
    if (state == BUY_FOR_MONEY || state == BUY_FOR_DIAMONDS || state == BUY_FOR_CHRISTMAS_TOYS)
      EquipmentUtils::SetPurchased(item);
  }
}

Ref<CustomItemsDialog> OilDialogsContainer::ShowCustomItemsDialog(
    const std::vector<MachineType>& machineTypes, const std::vector<HomeContainerType>& homeContainerTypes) {
  Context::Analytics().SendEvent(AmplitudeEventsKeys::ui_change_equipment_show);
  // The lambda holds both lists by reference, so it has to run before this function returns; Setup
  // then keeps its own copies.
  return Open<CustomItemsDialog>("dialogs/custom_items_dialog_list",
                                 [&](CustomItemsDialog& dialog) { dialog.Setup(machineTypes, homeContainerTypes); });
}

}  // namespace Korvane::Gushmore
