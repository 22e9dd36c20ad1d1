/*
 * Opens dialogs through OilDialogsContainer in a late game and checks that the expected one
 * appears. A table pairs each call with the scene it runs in and the name of the dialog it should
 * open, and one test walks it from top to bottom within a single game. Another test covers a task
 * list operation that the table leaves out and checks that the island rent can be accepted. A new
 * show operation is covered by adding a row.
 */
#include <functional>

#include "casino/betting/make_bet_dialog.h"
#include "casino/chests/chest_type.h"
#include "core/premium/prem_kit_type.h"
#include "core/premium/prem_purchase_type.h"
#include "core/premium/prem_purchases_setup.h"
#include "events/holidays/holiday_type.h"
#include "extraction/containers/container_type.h"
#include "extraction/containers/home_container_type.h"
#include "extraction/fountains/mini_pump_controller.h"
#include "extraction/machines/machine_type.h"
#include "extraction/upgrades/upgrade_type.h"
#include "locations/map/map_marker.h"
#include "locations/scene/common_location_controller.h"
#include "locations/table/location_type.h"
#include "shop/offers/offer_type.h"
#include "shop/offers/offer_utils.h"
#include "shop/premium/shop_page_type.h"
#include "support/game_test.h"
#include "ui/dialogs/beautiful_three_button_dialog_style.h"
#include "ui/dialogs/oil_dialogs_container.h"

namespace Korvane::Gushmore {
namespace {

// The option is set in the constructor so that it is in place before a test body calls Play.
class CatalogueTest : public GameTest {
 protected:
  // The developer panel opens only on a developer's device.
  CatalogueTest() { options.launch.developer = true; }
};

// ShowTasksDialog ends in the same TasksListDialog that ShowTasksListDialog opens in the table.
// That dialog is closed before the second call, so it cannot cover the rent dialog. The rent is
// checked by its button, which shows that the player can act on the dialog and not merely that it
// exists.
TEST_F(CatalogueTest, TheOperationsThatNoScreenCallsOpenTheirDialogsToo) {
  Play("late");
  The<OilDialogsContainer>().ShowTasksDialog();
  Wait(0.3);
  EXPECT_TRUE(HasDialog("TasksListDialog"));
  Tap("close");
  Wait(0.3);

  The<OilDialogsContainer>().ShowIslandRentDialog();
  Wait(0.3);
  EXPECT_TRUE(CanTap("accept_rent"));
}

/// One show operation of the catalogue, in a scene where it can be called.
struct Opening {
  // The text of the call, used in the trace and the failure message. The three strings of a row
  // are literals, so plain pointers stay valid as long as the table does.
  const char* operation;
  // Matters beyond the setting, since some calls take their arguments from objects in the scene:
  // the desert row dereferences its location controller and the map row looks for a marker.
  const char* scene;
  const char* dialog;
  // Receives the container when the row is run, because the table is built without reference to
  // any container.
  std::function<void(OilDialogsContainer&)> show;
};

using Style = BeautifulThreeButtonDialogStyle;

// Shortens the rows that need a purchase's setup. It returns a reference to the entry and makes no
// copy.
const PremPurchase& Purchase(PremPurchaseType type) { return PremPurchasesSetup::Instance().Get(type); }

// Named by its call, which also tells one overload from another in a failure.
// clang-format off
#define OPENS(scene, dialog, call) {#call, scene, dialog, [](OilDialogsContainer& d) { d.call; }}
// clang-format on

const std::vector<Opening>& Openings() {
  // Built once, on the first call. The arguments inside OPENS are not evaluated then: they are
  // part of the lambda's body, so Scenes::Find and Purchase run only when the row is shown, with
  // its scene already loaded. The call is also kept as text, so the NoRubiesDialog row reports
  // itself as ShowNoRubiesDialog(5, nullptr). A call may use d, the lambda's own parameter, as the
  // MakeBetDialog row does.
  static const std::vector<Opening> openings{
      OPENS("home", "BeautifulThreeButtonDialog",
            ShowBeautifulTwoButtonsDialog(Style::MONEY, {}, "kit_ok", "kit_ok", 5, nullptr)),
      OPENS("home", "BeautifulThreeButtonDialog",
            ShowBeautifulTwoButtonsDialog(Style::MONEY, {}, "kit_ok", "kit_ok", std::string("5"), nullptr)),
      OPENS("home", "BeautifulThreeButtonDialog",
            ShowBeautifulTwoButtonsDialog(Style::DIAMONDS, "kit_ok", "kit_ok", nullptr)),
      OPENS("home", "BeautifulThreeButtonDialog",
            ShowBeautifulOneButtonDialog(Style::PRODUCT, {}, "kit_ok", "kit_ok", 5, nullptr, true, true)),
      OPENS("home", "BeautifulThreeButtonDialog",
            ShowBeautifulOneButtonDialog(Style::PRODUCT, {}, "kit_ok", "kit_ok", "5", nullptr)),
      OPENS("home", "NoMoneyDialog", ShowNoMoneyDialog(100, nullptr, nullptr)),
      OPENS("home", "NoDiamondsDialog", ShowNoDiamondsDialog(nullptr)),
      OPENS("home", "NoRubiesDialog", ShowNoRubiesDialog(5, nullptr)),
      OPENS("casino", "NoChipsDialog", ShowNoChipsDialog(5, nullptr, nullptr)),
      OPENS("home", "NoToysDialog", ShowNoToysDialog()),
      OPENS("home", "NoPumpkinsDialog", ShowNoPumpkinsDialog()),
      OPENS("home", "ProgressResetDialog", ShowProgressResetDialog()),
      OPENS("home", "ProPassOldUsers", ShowProPassOldUsers()),
      OPENS("home", "StatisticsDialog", ShowStatisticsDialog()),
      OPENS("desert", "CollectOilDialog", ShowCollectOilDialog(nullptr, ContainerType::DESERT)),
      OPENS("desert", "UpgradesListDialog",
            ShowUpgradesListDialog({}, Scenes::Find<CommonLocationController>()->LocationInfoSetup(),
                                   UpgradeType::LOCATION)),
      OPENS("map", "SkipLoadingDialog", ShowSkipLoadingDialog(nullptr, nullptr, 3, Scenes::Find<MapMarker>())),
      OPENS("home", "IslandRentDialog", ShowIslandRentDialog()),
      OPENS("mine", "MinePremShopDialog", ShowMinePremShop()),
      OPENS("bank", "SellOilDialog", ShowSellProductDialog(70, 100, nullptr)),
      OPENS("bank", "SellDiamondsDialog", ShowBankSellDiamondsDialog()),
      OPENS("bank", "ThreeButtonDialog", ShowBribeDialog(nullptr)),
      OPENS("bank", "CompleteContractDialog", ShowCompleteContractDialog()),
      OPENS("home", "TasksListDialog", ShowTasksListDialog()),
      OPENS("home", "CustomItemsDialog", ShowCustomItemsDialog({MachineType::ZOMBIE}, {HomeContainerType::ZOMBIE})),
      OPENS("laboratory", "ResearchItemsDialog", ShowResearchesListDialog()),
      OPENS("forge", "ConstructorDialog", ShowConstructorDialog()),
      OPENS("forge", "ConstructorCompensationDialog", ShowCompensationDialog()),
      OPENS("forge", "ForgeDialog", ShowForgeDialog()),
      OPENS("forge", "ItemDialog", ShowItemDialog()),
      OPENS("forge", "ExistingItemWarningDialog", ShowExistingItemWarningDialog()),
      OPENS("home", "ChestsDialog", ShowChestsDialog()),
      OPENS("home", "ChestOpenDialog", ShowChestOpenDialog(0, ChestType::BRONZE)),
      OPENS("casino", "MakeBetDialog", ShowMakeBetDialog(ObjectRef(&d), MakeBetDialogPlace::Roulete, 0, false, 1)),
      OPENS("casino", "BuyTokensDialog", ShowBuyTokensDialog()),
      OPENS("casino", "RouletteDialog", ShowRouleteDialog()),
      OPENS("casino", "SlotsDialog", ShowSlotsDialog()),
      OPENS("casino", "BugsDialog", ShowBugsDialog()),
      OPENS("casino", "WheelDialog", ShowCasinoWheelDialog()),
      OPENS("home", "WheelDialog", ShowDailyWheelDialog()),
      OPENS("home", "HolidayPurchaseDialog", ShowHolidayPurchaseDialog(HolidayType::CHRISTMAS)),
      OPENS("sand_dunes", "BattlePassDialog", ShowBattlePasDialog()),
      OPENS("sand_dunes", "UniqueRewardDialog", ShowUniqueRewardsDialog()),
      OPENS("home", "BigOilEventPreviewDialog", ShowBigOilEventPreviewDialog()),
      OPENS("sand_dunes", "BigOilEventPremiumShopDialog", ShowBigOilEventPremiumShopDialog()),
      OPENS("sand_dunes", "PassiveGoldenOilDialog", ShowPassiveGoldenOilDialog(10)),
      OPENS("sand_dunes", "SkipExtractPopUpDialog", ShowBigOilEventSkipExtractDialog(2)),
      OPENS("sand_dunes", "IncreaseMiniPumpWorkDialog",
            ShowIncreaseMiniPumpDialog(Scenes::FindAll<MiniPumpController>(Search::All).front(),
                                       LocationType::EVENT_SAND_DUNES, 0)),
      OPENS("home", "PremShopDialog", ShowPremShopDialog(ShopPageType::CHESTS)),
      OPENS("home", "PremInfoDialog",
            ShowPremShopInfoDialog(Purchase(PremPurchaseType::DIAMOND_PACK_SMALL), ShopPageType::DIAMONDS)),
      OPENS("home", "PremShopKitDialog",
            ShowPremKitInfoDialog(PremKitType::PRO, Purchase(PremPurchaseType::PRO_KIT), ShopPageType::KITS)),
      OPENS("home", "PremBoughtDialog", ShowPremCompletedDialog(PremPurchaseType::DIAMOND_PACK_SMALL)),
      OPENS("home", "VipPacksDialog", ShowVipPacksDialog()),
      // An offer's dialog closes at once unless its offer runs; starting one opens it through the catalogue.
      {"ShowNewPlayerOffer", "home", "NewPlayersOfferDialog",
       [](auto&) { OfferUtils::Present(OfferType::NEW_PLAYERS_OFFER); }},
      {"ShowPremOffer", "home", "PremOfferDialog", [](auto&) { OfferUtils::Present(OfferType::VIP_OFFER); }},
      OPENS("home", "NoAdsDialog", ShowNoAds()),
      OPENS("home", "SettingsDialog", ShowSettingsDialog()),
      OPENS("home", "RateDialog", ShowRateDialog()),
      OPENS("home", "NotificationDialog", ShowNotificationDialog()),
      OPENS("home", "DebugDialog", ShowDebugDialog()),
  };
  return openings;
}

#undef OPENS

TEST_F(CatalogueTest, EveryShowOperationOpensItsDialog) {
  // One game serves the whole table, so what a row changes in the player's state is still there
  // for the rows after it.
  Play("late");
  for (const Opening& opening : Openings()) {
    SCOPED_TRACE(opening.operation);
    // Loaded for each row, even when the row before used the same scene, so that each call starts
    // from a newly loaded scene.
    LoadScene(opening.scene);
    // The container is looked up after the load, not kept from an earlier row, so the call goes to
    // the one that belongs to the current scene.
    opening.show(The<OilDialogsContainer>());
    // Leaves half a second for the dialog to open before it is looked for.
    Wait(0.5);
    // An expectation and not an assertion, so one failing row does not keep the rest from being
    // tried. The message lists the dialogs that are open, which tells a wrong dialog from none at
    // all.
    EXPECT_TRUE(HasDialog(opening.dialog))
        << opening.operation << " in " << opening.scene << " opened " << testing::PrintToString(Dialogs());
  }
}

}  // namespace
}  // namespace Korvane::Gushmore
