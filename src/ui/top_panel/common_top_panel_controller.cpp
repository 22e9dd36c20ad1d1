/*
 * Gives the panel's buttons their actions when a scene starts, and keeps its badges in step with
 * purchases and resets. `Start` does nothing in the boot scene; elsewhere it wires the buttons
 * through `SetupButton`, which passes over an empty reference. The listeners added in `OnEnable`
 * refresh the VIP badge and the multiplier later, and `OnDisable` drops them together. The two
 * upgrade dialogs act as toggles over one open list.
 */
#include "ui/top_panel/common_top_panel_controller.h"

#include <utility>
#include <vector>

#include "core/analytics/amplitude_event_sender.h"
#include "core/analytics/amplitude_events_keys.h"
#include "core/boot/gushmore_context.h"
#include "core/boot/in_game_services_handler.h"
#include "core/extensions/game_extension_utils.h"
#include "core/messaging/messenger.h"
#include "core/premium/prem_purchase_utils.h"
#include "core/reset/progress_reset_utils.h"
#include "core/text/geodata_manager.h"
#include "engine/base/format.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "extraction/upgrades/location_upgrades_container.h"
#include "extraction/upgrades/machine_upgrades_container.h"
#include "extraction/upgrades/upgrade_type.h"
#include "extraction/upgrades_dialog/upgrades_list_dialog.h"
#include "locations/scene/common_location_controller.h"
#include "locations/scene/travel.h"
#include "locations/table/location_utils.h"
#include "shop/offers/offer_button.h"
#include "shop/offers/offer_utils.h"
#include "shop/premium/shop_page_type.h"
#include "shop/vip/vip_button.h"
#include "ui/dialogs/oil_dialogs_container.h"

namespace Korvane::Gushmore {
namespace {

// Looks the list up in the scenes instead of remembering it, so it also finds one that the other
// upgrades button opened. True tells the caller that the tap is used up.
bool CloseUpgradesList() {
  const Ref<UpgradesListDialog> list = Scenes::Find<UpgradesListDialog>();
  if (!list) return false;
  list->Hide();
  return true;
}

void ShowUpgradesList(const std::vector<UpgradeRow>& rows, UpgradeType type) {
  const auto location = InGameServicesHandler::Instance().CommonLocationController();
  Dialogs().ShowUpgradesListDialog(rows, location->LocationInfoSetup(), type);
}

void ShowPremShop() {
  if (CurrentLocation() == LocationType::MINE) {
    Dialogs().ShowMinePremShop();
  } else {
    Dialogs().ShowPremShopDialog(ShopPageType::NONE);
  }
}

void MoveMap() { TravelTo(LocationType::MAP); }

void MoveHome() { TravelTo(LocationType::HOME); }

// One button serves both ways: at home it leads to the bank, and from any other location it leads
// home.
void TransferToBank() { TravelTo(CurrentLocation() == LocationType::HOME ? LocationType::BANK : LocationType::HOME); }

// Takes the member itself by reference and clears it, so that a second removal finds nothing to
// destroy.
void Remove(Ref<Object>& badge) {
  if (badge) badge->Destroy();
  badge = nullptr;
}

}  // namespace

GUSHMORE_COMPONENT(CommonTopPanelController);

void CommonTopPanelController::Declare(Fields& fields) {
  fields("premShopButton", _premShopButton)("premLight", _premLight)("vipButton", _vipButton);
  fields("statsButton", _statsButton)("tasksButton", _tasksButton)("chestsButton", _chestsButton);
  fields("locationUpgradesButton", _locationUpgradesButton)("machineUpgradesButton", _machineUpgradesButton);
  fields("researchesItemsButton", _researchesItemsButton)("constructorButton", _constructorButton);
  fields("forgeButton", _forgeButton)("settingsButton", _settingsButton);
  fields("mapButton", _mapButton)("homeButton", _homeButton)("bankTransfer", _bankTransfer);
  fields("xBonus", _xBonus)("xBonusRate", _xBonusRate)("vipOffer", _vipOffer)("newPlayersOffer", _newPlayersOffer);
}

void CommonTopPanelController::OnEnable() {
  Messenger::AddListener(MessengerKeys::PremPurchaseCompletedKey, this, &CommonTopPanelController::SetupVip);
  Messenger::AddListener(MessengerKeys::PremPurchased, this, &CommonTopPanelController::SetupVip);
  Messenger::AddListener(MessengerKeys::PROGRESS_RESETED, this, &CommonTopPanelController::SetupMultiplier);
}

void CommonTopPanelController::OnDisable() { Messenger::RemoveListeners(this); }

void CommonTopPanelController::Start() {
  if (Scenes::ActiveIndex() == GushmoreContext::kBootScene) return;
  if (CurrentLocation() == LocationType::HOME) {
    // Owning the VIP or the PRO_KIT skips its offer here, and the badge then stays as the scene
    // has it, neither shown nor removed.
    if (!PremPurchaseUtils::IsPurchased(PremPurchaseType::VIP)) SetupOfferButtons(OfferType::VIP_OFFER);
    if (!PremPurchaseUtils::IsPurchased(PremPurchaseType::PRO_KIT)) SetupOfferButtons(OfferType::NEW_PLAYERS_OFFER);
  }
  SetupButton(_statsButton, [] { Dialogs().ShowStatisticsDialog(); });
  SetupButton(_chestsButton, [] { Dialogs().ShowChestsDialog(); });
  SetupButton(_settingsButton, [] { Dialogs().ShowSettingsDialog(); });
  SetupNavigation();
  SetupTasks();
  SetupMultiplier();
  SetupShop();
}

void CommonTopPanelController::SetupButton(const Ref<Button>& button, std::function<void()> action) {
  if (!button) return;
  // The closure owns the action, because it runs long after this call has returned.
  button->OnClick.Add(this, [action = std::move(action)] {
    if (Input::TouchCount() == 1) action();
  });
}

void CommonTopPanelController::SetupNavigation() {
  SetupButton(_locationUpgradesButton, [this] { ShowLocationUpgradesDialog(); });
  SetupButton(_machineUpgradesButton, [this] { ShowMachineUpgradesDialog(); });
  SetupButton(_researchesItemsButton, [] { Dialogs().ShowResearchesListDialog(); });
  SetupButton(_constructorButton, [] { Dialogs().ShowConstructorDialog(); });
  SetupButton(_forgeButton, [] { Dialogs().ShowForgeDialog(); });
  SetupButton(_mapButton, MoveMap);
  SetupButton(_homeButton, MoveHome);
  SetupButton(_bankTransfer, TransferToBank);
  // The row closes up when a button's cell goes.
  if (LocationsContainer::Get(CurrentLocation()).upgrades.empty())
    _locationUpgradesButton->GetObject()->Parent()->SetActive(false);
}

void CommonTopPanelController::SetupTasks() {
  if (!_tasksButton) return;
  // Wired even when the button is about to be hidden, so that revealing it later takes no more
  // than the two settings that `SetupTaskButton` restores.
  SetupButton(_tasksButton, [] { Dialogs().ShowTasksListDialog(); });
  // A newcomer has the list before the feature opens.
  if (Context::Features().IsAvailable(GameExtensionType::EXTENSION_TASKS) ||
      LocationUtils::GetVisitsCount(LocationType::DESERT) < 2)
    return;
  _tasksButton->SetInteractable(false);
  // The whole button fades, so that its icon and badge go with its face.
  _tasksButton->GetObject()->SetAlpha(0);
  // Added only for a hidden button. If the feature never changes, `OnDisable` removes this
  // listener with the others.
  Messenger::AddListener(MessengerKeys::GAME_EXTENSIONS_CHANGED, this, &CommonTopPanelController::SetupTaskButton);
}

// Only the first change of any feature in this visit can open the button; a later visit looks afresh.
void CommonTopPanelController::SetupTaskButton(const Bundle& bundle) {
  // Naming the key leaves the panel's other listeners, such as those for purchases, in place.
  Messenger::RemoveListeners(MessengerKeys::GAME_EXTENSIONS_CHANGED, this);
  if (bundle.Get<GameExtensionType>(MessengerKeys::EXTENSION) != GameExtensionType::EXTENSION_TASKS ||
      !bundle.Get<bool>(MessengerKeys::STATE))
    return;
  _tasksButton->SetInteractable(true);
  _tasksButton->GetObject()->SetAlpha(1);
}

void CommonTopPanelController::SetupShop() {
  SetupVip();
  // The VIP badge is set up before this choice because both branches use it; the shop's action and
  // its pictures belong to the first alone.
  if (!GeodataManager::IsChina()) {
    SetupButton(_premShopButton, ShowPremShop);
    Dialogs().PrefetchPremShopPictures();
    return;
  }
  _premShopButton->SetActive(false);
  _premLight->SetActive(false);
  // Shown just to an owner of the VIP, for whom `SetupVip` adds no click action, so the button is
  // then purely a badge.
  _vipButton->SetActive(PremPurchaseUtils::IsPurchased(PremPurchaseType::VIP));
}

// Runs at the start and again after purchase messages, so it builds the state anew: it clears the
// kits, sets the owned ones and removes the old click action before adding one. Without that
// removal, each message would add one more dialog to a tap. A panel without the badge gets no
// click action, and neither does an owner of the VIP.
void CommonTopPanelController::SetupVip() {
  const Ref<VipButton> badge = _vipButton->GetObject()->GetInChildren<VipButton>(Search::All);
  if (!badge) return;
  badge->SetNoKit();
  for (const auto kit : {PremPurchaseType::START_KIT, PremPurchaseType::PRO_KIT, PremPurchaseType::VIP}) {
    if (PremPurchaseUtils::IsPurchased(kit)) badge->SetKit(kit);
  }
  _vipButton->OnClick.RemoveAll(this);
  if (PremPurchaseUtils::IsPurchased(PremPurchaseType::VIP)) return;
  _vipButton->OnClick.Add(this, [] { Dialogs().ShowPremShopDialog(ShopPageType::KITS); });
}

void CommonTopPanelController::SetupMultiplier() {
  if (CurrentLocation() == LocationType::BIG_CITY) return;
  const int multiplier = ProgressResetUtils::GetCurrentMultiplier();
  // A multiplier of 1 hides the bonus, while 3 shows it with the text "X3". The text is written in
  // both cases.
  _xBonus->SetActive(multiplier != 1);
  _xBonusRate->SetText(Format("X{}", multiplier));
}

void CommonTopPanelController::SetupOfferButtons(OfferType key) {
  const bool isVip = key == OfferType::VIP_OFFER;
  if (PremPurchaseUtils::IsPurchased(isVip ? PremPurchaseType::GUSHMORE_VIP_OFFER
                                           : PremPurchaseType::GUSHMORE_NEW_PLAYER_OFFER)) {
    // A bought VIP offer takes the new players' badge away as well, whereas a bought new players'
    // offer leaves the VIP badge alone.
    if (isVip) Remove(_vipOffer);
    Remove(_newPlayersOffer);
    return;
  }
  const Ref<Object>& badge = isVip ? _vipOffer : _newPlayersOffer;
  // A reference can be set and still point to a destroyed object, so both are tested. An offer
  // that has not started leaves its badge untouched.
  if (!badge || badge->IsDestroyed() || !OfferUtils::WasStarted(key)) return;
  badge->SetActive(true);
  badge->Get<OfferButton>()->Setup(key);
}

void CommonTopPanelController::ShowLocationUpgradesDialog() {
  if (CloseUpgradesList()) return;
  std::vector<UpgradeRow> rows;
  for (const LocationUpgradeType type : LocationsContainer::Get(CurrentLocation()).upgrades) {
    rows.emplace_back(&LocationUpgradesContainer::Get(type));
  }
  ShowUpgradesList(rows, UpgradeType::LOCATION);
  // A tap that closes the list has returned above, so the event counts openings, and of these just
  // the ones at home.
  if (CurrentLocation() == LocationType::HOME)
    Context::Analytics().SendEvent(AmplitudeEventsKeys::ui_upgrade_barrel_show);
}

void CommonTopPanelController::ShowMachineUpgradesDialog() {
  if (CloseUpgradesList()) return;
  std::vector<UpgradeRow> rows;
  for (const MachineUpgrade& upgrade : MachineUpgradesContainer::GetAll()) rows.emplace_back(&upgrade);
  ShowUpgradesList(rows, UpgradeType::MACHINE);
  Context::Analytics().SendEvent(AmplitudeEventsKeys::ui_upgrade_pump_show);
}

}  // namespace Korvane::Gushmore
