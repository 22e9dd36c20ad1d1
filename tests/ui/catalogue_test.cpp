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

class CatalogueTest : public GameTest {
 protected:
  // The developer panel opens only on a developer's device.
  CatalogueTest() { options.launch.developer = true; }
};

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
  const char* operation;
  const char* scene;
  const char* dialog;
  std::function<void(OilDialogsContainer&)> show;
};

using Style = BeautifulThreeButtonDialogStyle;

const PremPurchase& Purchase(PremPurchaseType type) { return PremPurchasesSetup::Instance().Get(type); }

const std::vector<Opening>& Openings() {
  static const std::vector<Opening> openings{
      {"ShowBeautifulTwoButtonsDialog(value)", "home", "BeautifulThreeButtonDialog",
       [](auto& d) { d.ShowBeautifulTwoButtonsDialog(Style::MONEY, {}, "kit_ok", "kit_ok", 5, nullptr); }},
      {"ShowBeautifulTwoButtonsDialog(text)", "home", "BeautifulThreeButtonDialog",
       [](auto& d) {
         d.ShowBeautifulTwoButtonsDialog(Style::MONEY, {}, "kit_ok", "kit_ok", std::string("5"), nullptr);
       }},
      {"ShowBeautifulTwoButtonsDialog(sizes)", "home", "BeautifulThreeButtonDialog",
       [](auto& d) { d.ShowBeautifulTwoButtonsDialog(Style::DIAMONDS, "kit_ok", "kit_ok", nullptr); }},
      {"ShowBeautifulOneButtonDialog(ads)", "home", "BeautifulThreeButtonDialog",
       [](auto& d) { d.ShowBeautifulOneButtonDialog(Style::PRODUCT, {}, "kit_ok", "kit_ok", 5, nullptr, true, true); }},
      {"ShowBeautifulOneButtonDialog(ok)", "home", "BeautifulThreeButtonDialog",
       [](auto& d) { d.ShowBeautifulOneButtonDialog(Style::PRODUCT, {}, "kit_ok", "kit_ok", "5", nullptr); }},
      {"ShowNoMoneyDialog", "home", "NoMoneyDialog", [](auto& d) { d.ShowNoMoneyDialog(100, nullptr, nullptr); }},
      {"ShowNoDiamondsDialog", "home", "NoDiamondsDialog", [](auto& d) { d.ShowNoDiamondsDialog(nullptr); }},
      {"ShowNoRubiesDialog", "home", "NoRubiesDialog", [](auto& d) { d.ShowNoRubiesDialog(5, nullptr); }},
      {"ShowNoChipsDialog", "casino", "NoChipsDialog", [](auto& d) { d.ShowNoChipsDialog(5, nullptr, nullptr); }},
      {"ShowNoToysDialog", "home", "NoToysDialog", [](auto& d) { d.ShowNoToysDialog(); }},
      {"ShowNoPumpkinsDialog", "home", "NoPumpkinsDialog", [](auto& d) { d.ShowNoPumpkinsDialog(); }},
      {"ShowProgressResetDialog", "home", "ProgressResetDialog", [](auto& d) { d.ShowProgressResetDialog(); }},
      {"ShowProPassOldUsers", "home", "ProPassOldUsers", [](auto& d) { d.ShowProPassOldUsers(); }},
      {"ShowStatisticsDialog", "home", "StatisticsDialog", [](auto& d) { d.ShowStatisticsDialog(); }},
      {"ShowCollectOilDialog", "desert", "CollectOilDialog",
       [](auto& d) { d.ShowCollectOilDialog(nullptr, ContainerType::DESERT); }},
      {"ShowUpgradesListDialog", "desert", "UpgradesListDialog",
       [](auto& d) {
         d.ShowUpgradesListDialog({}, Scenes::Find<CommonLocationController>()->LocationInfoSetup(),
                                  UpgradeType::LOCATION);
       }},
      {"ShowSkipLoadingDialog", "map", "SkipLoadingDialog",
       [](auto& d) { d.ShowSkipLoadingDialog(nullptr, nullptr, 3, Scenes::Find<MapMarker>()); }},
      {"ShowIslandRentDialog", "home", "IslandRentDialog", [](auto& d) { d.ShowIslandRentDialog(); }},
      {"ShowMinePremShop", "mine", "MinePremShopDialog", [](auto& d) { d.ShowMinePremShop(); }},
      {"ShowSellProductDialog", "bank", "SellOilDialog", [](auto& d) { d.ShowSellProductDialog(70, 100, nullptr); }},
      {"ShowBankSellDiamondsDialog", "bank", "SellDiamondsDialog", [](auto& d) { d.ShowBankSellDiamondsDialog(); }},
      {"ShowBribeDialog", "bank", "ThreeButtonDialog", [](auto& d) { d.ShowBribeDialog(nullptr); }},
      {"ShowCompleteContractDialog", "bank", "CompleteContractDialog", [](auto& d) { d.ShowCompleteContractDialog(); }},
      {"ShowTasksListDialog", "home", "TasksListDialog", [](auto& d) { d.ShowTasksListDialog(); }},
      {"ShowCustomItemsDialog", "home", "CustomItemsDialog",
       [](auto& d) { d.ShowCustomItemsDialog({MachineType::ZOMBIE}, {HomeContainerType::ZOMBIE}); }},
      {"ShowResearchesListDialog", "laboratory", "ResearchItemsDialog", [](auto& d) { d.ShowResearchesListDialog(); }},
      {"ShowConstructorDialog", "forge", "ConstructorDialog", [](auto& d) { d.ShowConstructorDialog(); }},
      {"ShowCompensationDialog", "forge", "ConstructorCompensationDialog", [](auto& d) { d.ShowCompensationDialog(); }},
      {"ShowForgeDialog", "forge", "ForgeDialog", [](auto& d) { d.ShowForgeDialog(); }},
      {"ShowItemDialog", "forge", "ItemDialog", [](auto& d) { d.ShowItemDialog(); }},
      {"ShowExistingItemWarningDialog", "forge", "ExistingItemWarningDialog",
       [](auto& d) { d.ShowExistingItemWarningDialog(); }},
      {"ShowChestsDialog", "home", "ChestsDialog", [](auto& d) { d.ShowChestsDialog(); }},
      {"ShowChestOpenDialog", "home", "ChestOpenDialog", [](auto& d) { d.ShowChestOpenDialog(0, ChestType::BRONZE); }},
      {"ShowMakeBetDialog", "casino", "MakeBetDialog",
       [](auto& d) { d.ShowMakeBetDialog(ObjectRef(&d), MakeBetDialogPlace::Roulete, 0, false, 1); }},
      {"ShowBuyTokensDialog", "casino", "BuyTokensDialog", [](auto& d) { d.ShowBuyTokensDialog(); }},
      {"ShowRouleteDialog", "casino", "RouletteDialog", [](auto& d) { d.ShowRouleteDialog(); }},
      {"ShowSlotsDialog", "casino", "SlotsDialog", [](auto& d) { d.ShowSlotsDialog(); }},
      {"ShowBugsDialog", "casino", "BugsDialog", [](auto& d) { d.ShowBugsDialog(); }},
      {"ShowCasinoWheelDialog", "casino", "WheelDialog", [](auto& d) { d.ShowCasinoWheelDialog(); }},
      {"ShowDailyWheelDialog", "home", "WheelDialog", [](auto& d) { d.ShowDailyWheelDialog(); }},
      {"ShowHolidayPurchaseDialog", "home", "HolidayPurchaseDialog",
       [](auto& d) { d.ShowHolidayPurchaseDialog(HolidayType::CHRISTMAS); }},
      {"ShowBattlePasDialog", "sand_dunes", "BattlePassDialog", [](auto& d) { d.ShowBattlePasDialog(); }},
      {"ShowUniqueRewardsDialog", "sand_dunes", "UniqueRewardDialog", [](auto& d) { d.ShowUniqueRewardsDialog(); }},
      {"ShowBigOilEventPreviewDialog", "home", "BigOilEventPreviewDialog",
       [](auto& d) { d.ShowBigOilEventPreviewDialog(); }},
      {"ShowBigOilEventPremiumShopDialog", "sand_dunes", "BigOilEventPremiumShopDialog",
       [](auto& d) { d.ShowBigOilEventPremiumShopDialog(); }},
      {"ShowPassiveGoldenOilDialog", "sand_dunes", "PassiveGoldenOilDialog",
       [](auto& d) { d.ShowPassiveGoldenOilDialog(10); }},
      {"ShowBigOilEventSkipExtractDialog", "sand_dunes", "SkipExtractPopUpDialog",
       [](auto& d) { d.ShowBigOilEventSkipExtractDialog(2); }},
      {"ShowIncreaseMiniPumpDialog", "sand_dunes", "IncreaseMiniPumpWorkDialog",
       [](auto& d) {
         const auto pumps = Scenes::FindAll<MiniPumpController>(Search::All);
         d.ShowIncreaseMiniPumpDialog(pumps.front(), LocationType::EVENT_SAND_DUNES, 0);
       }},
      {"ShowPremShopDialog", "home", "PremShopDialog", [](auto& d) { d.ShowPremShopDialog(ShopPageType::CHESTS); }},
      {"ShowPremShopInfoDialog", "home", "PremInfoDialog",
       [](auto& d) {
         d.ShowPremShopInfoDialog(Purchase(PremPurchaseType::DIAMOND_PACK_SMALL), ShopPageType::DIAMONDS);
       }},
      {"ShowPremKitInfoDialog", "home", "PremShopKitDialog",
       [](auto& d) {
         d.ShowPremKitInfoDialog(PremKitType::PRO, Purchase(PremPurchaseType::PRO_KIT), ShopPageType::KITS);
       }},
      {"ShowPremCompletedDialog", "home", "PremBoughtDialog",
       [](auto& d) { d.ShowPremCompletedDialog(PremPurchaseType::DIAMOND_PACK_SMALL); }},
      {"ShowVipPacksDialog", "home", "VipPacksDialog", [](auto& d) { d.ShowVipPacksDialog(); }},
      // An offer's dialog closes at once unless its offer runs; starting one opens it through the catalogue.
      {"ShowNewPlayerOffer", "home", "NewPlayersOfferDialog",
       [](auto&) { OfferUtils::Present(OfferType::NEW_PLAYERS_OFFER); }},
      {"ShowPremOffer", "home", "PremOfferDialog", [](auto&) { OfferUtils::Present(OfferType::VIP_OFFER); }},
      {"ShowNoAds", "home", "NoAdsDialog", [](auto& d) { d.ShowNoAds(); }},
      {"ShowSettingsDialog", "home", "SettingsDialog", [](auto& d) { d.ShowSettingsDialog(); }},
      {"ShowRateDialog", "home", "RateDialog", [](auto& d) { d.ShowRateDialog(); }},
      {"ShowNotificationDialog", "home", "NotificationDialog", [](auto& d) { d.ShowNotificationDialog(); }},
      {"ShowDebugDialog", "home", "DebugDialog", [](auto& d) { d.ShowDebugDialog(); }},
  };
  return openings;
}

TEST_F(CatalogueTest, EveryShowOperationOpensItsDialog) {
  Play("late");
  for (const Opening& opening : Openings()) {
    SCOPED_TRACE(opening.operation);
    LoadScene(opening.scene);
    opening.show(The<OilDialogsContainer>());
    Wait(0.5);
    EXPECT_TRUE(HasDialog(opening.dialog))
        << opening.operation << " in " << opening.scene << " opened " << testing::PrintToString(Dialogs());
  }
}

}  // namespace
}  // namespace Korvane::Gushmore
