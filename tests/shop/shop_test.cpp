#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <initializer_list>
#include <set>
#include <string>
#include <utility>

#include "casino/chests/chest_utils.h"
#include "core/adverts/ads_helper.h"
#include "core/boot/context.h"
#include "core/premium/prem_purchase_utils.h"
#include "core/premium/prem_purchases_setup.h"
#include "core/save/abstract_data_helper.h"
#include "core/wallet/counter_manager.h"
#include "engine/base/format.h"
#include "engine/base/geometry.h"
#include "engine/render/texture_prefetch.h"
#include "engine/text/text.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/toggle.h"
#include "extraction/machines/machine_utils.h"
#include "locations/home/home_location.h"
#include "shop/offers/offer_button.h"
#include "shop/premium/shop_page_type.h"
#include "shop/premium/visitor_handler.h"
#include "shop/vip/vip_button.h"
#include "shop/vip/vip_info_dialog.h"
#include "shop/vip/vip_scroll_panel.h"
#include "support/game_test.h"
#include "ui/dialogs/oil_dialogs_container.h"
#include "ui/top_panel/common_top_panel_controller.h"

namespace Korvane::Gushmore {
namespace {

using enum PremPurchaseType;
using testing::ElementsAre;
using testing::StartsWith;

class ShopTest : public GameTest {
 protected:
  void PlayWith(double diamonds, const std::string& scene = "home") {
    Play("early", scene, [diamonds] { Context::Wallet().SetCounterValue(CounterType::DIAMONDS, diamonds); });
  }

  void UseSandbox() { UseSettings(R"({"store": "sandbox"})"); }

  /// Lets each dialog pop in before the next tap.
  void TapThrough(std::initializer_list<const char*> controls) {
    for (const char* control : controls) {
      Tap(control);
      Wait(0.35);
    }
  }

  void StartVipOffer(Ticks duration) {
    Context::DataHelper().SetLong("VIP_OFFER", Clock::UtcTicks() + duration);
    LoadScene("home");
  }

  std::ptrdiff_t Sent(const std::string& event) const { return std::ranges::count(AnalyticsEvents(), event); }
  static double Diamonds() { return Context::Wallet().GetCounterValue(CounterType::DIAMONDS); }
  static bool Owns(PremPurchaseType type) { return PremPurchaseUtils::IsPurchased(type); }
  static std::string Badge() { return The<VipButton>().Get<Image>()->GetSprite().Name(); }
  static float CarouselPosition() { return The<VipScrollPanel>().Get<ScrollView>()->NormalizedPosition().x; }
};

TEST_F(ShopTest, TabsTurnThePagesAndOnlyThePumpsScroll) {
  Play();
  TapThrough({"shopButton"});
  EXPECT_TRUE(CanTap("diamondsSmall"));
  EXPECT_EQ(TextOf("diamondsMedium/goods/sticker/label"), "+30\nFREE");

  TapThrough({"pumpsTab"});
  EXPECT_FALSE(CanTap("diamondsSmall"));
  EXPECT_FALSE(CanTap("barrelGoldDouble"));
  Wheel({360, 800}, -30);
  EXPECT_TRUE(CanTap("barrelGoldDouble"));

  TapThrough({"chestsTab"});
  Drag({200, 1000}, {200, 600}, 0.2);
  EXPECT_TRUE(CanTap("chestsPromo/pages"));
  EXPECT_EQ(Sent("shop_item_group_tab"), 2);
  EXPECT_EQ(Sent("ui_premshop_show"), 1);
  EXPECT_EQ(VisitorHandler::GetVisitsCount(VisitType::PREM_SHOP), 1);
}

TEST_F(ShopTest, TheCatalogueOpensTheChestsMineAndKitsPagesAndTheDiamondsForAnyOther) {
  using enum ShopPageType;
  const std::vector<std::string> pages{"diamondsPage", "chestsPage", "pumpsPage", "kitsPage"};
  const struct {
    ShopPageType asked;
    std::vector<std::string> shown;
    std::string checked;
  } cases[] = {
      {NONE, {"diamondsPage"}, "diamondsTab"},
      {DIAMONDS, {"diamondsPage"}, "diamondsTab"},
      {PUMPS, {"diamondsPage"}, "diamondsTab"},
      {VIP, {"diamondsPage"}, "diamondsTab"},
      {CHESTS, {"chestsPage"}, "chestsTab"},
      {KITS, {"kitsPage"}, "kitsTab"},
      // The shop has no page of its own for the mine, and stays as it was made.
      {MINE, pages, "diamondsTab"},
  };
  Play();
  for (const auto& [asked, shown, checked] : cases) {
    SCOPED_TRACE(EnumName(asked));
    The<OilDialogsContainer>().ShowPremShopDialog(asked);
    Wait(0.3);
    std::vector<std::string> active, on;
    for (const std::string& page : pages) {
      if (Scenes::FindNamed(page)->IsActive()) active.push_back(page);
    }
    for (const char* tab : {"diamondsTab", "chestsTab", "pumpsTab", "kitsTab"}) {
      if (Scenes::FindNamed(tab)->Get<Toggle>()->IsOn()) on.emplace_back(tab);
    }
    EXPECT_EQ(active, shown);
    EXPECT_THAT(on, ElementsAre(checked));
    Back();
    Wait(0.3);
  }
}

TEST_F(ShopTest, ChestsAreBoughtForDiamondsUntilTheyRunOut) {
  PlayWith(170);
  const auto before = ChestUtils::GetChestsCount(ChestType::DIAMOND);
  TapThrough({"shopButton", "chestsTab", "chestsMedium", "buy"});
  EXPECT_EQ(Diamonds(), 10);
  EXPECT_THAT(Dialogs(), ElementsAre("PremShopDialog"));

  TapThrough({"chestsMedium", "buy"});
  EXPECT_EQ(Diamonds(), 10);
  EXPECT_EQ(ChestUtils::GetChestsCount(ChestType::DIAMOND), before + 3);
  EXPECT_THAT(Dialogs(), ElementsAre("PremShopDialog", "NoDiamondsDialog"));

  TapThrough({"ok"});
  EXPECT_THAT(Dialogs(), ElementsAre("PremShopDialog"));
  EXPECT_TRUE(CanTap("diamondsSmall"));
}

TEST_F(ShopTest, EquipmentIsNotSoldToAPlayerWhoHasIt) {
  PlayWith(120);
  MachineUtils::SetMachineOwned(MachineType::SILVER_DOUBLE, true);
  TapThrough({"shopButton", "pumpsTab"});
  EXPECT_FALSE(CanTap("pumpSilverDouble"));
  EXPECT_TRUE(CanTap("silverKit"));

  TapThrough({"pumpSilver", "buy"});
  EXPECT_TRUE(MachineUtils::IsMachineOwned(MachineType::SILVER));
  EXPECT_EQ(Diamonds(), 0);
  EXPECT_FALSE(CanTap("silverKit"));
  // Owned before the shop opened, and bought in it.
  for (const auto& [tile, name] :
       {std::pair{"pumpSilverDouble", "Double silver pump"}, {"pumpSilver", "Silver pump"}}) {
    SCOPED_TRACE(tile);
    EXPECT_EQ(TextOf(Concat(tile, "/caption")), name);
    EXPECT_EQ(TextOf(Concat(tile, "/bought/label")), "Purchased");
    EXPECT_EQ(Scenes::FindNamed(Concat(tile, "/bought/label"))->Get<Text>()->GetColor(), (Color{1, 1, 1, 1}));
    const Rect price = Scenes::FindNamed(Concat(tile, "/price"))->WorldRect();
    EXPECT_TRUE(Scenes::FindNamed(Concat(tile, "/bought"))->WorldRect().Contains(price.Centre()));
  }

  Wheel({360, 800}, -30);
  TapThrough({"barrelGold"});
  EXPECT_EQ(TextOf("PremInfoDialog/panel/ribbon/title"), "Barrel");
}

TEST_F(ShopTest, WithoutAStoreARealPriceGrantsAndTakesNothing) {
  PlayWith(500);
  TapThrough({"shopButton", "diamondsSmall", "buy"});
  EXPECT_TRUE(HasDialog("SystemCard"));
  EXPECT_EQ(Diamonds(), 500);
  EXPECT_FALSE(Owns(DIAMOND_PACK_SMALL));
}

TEST_F(ShopTest, TheSandboxGrantsOnlyAConfirmedPurchase) {
  UseSandbox();
  PlayWith(0);
  TapThrough({"shopButton", "diamondsMedium", "buy", "close"});
  EXPECT_EQ(Diamonds(), 0);
  TapThrough({"buy", "notice_confirm"});
  EXPECT_EQ(Diamonds(), 330);
  EXPECT_TRUE(Shows("x330"));
  TapThrough({"ok"});
  EXPECT_TRUE(CanTap("diamondsMedium"));
}

TEST_F(ShopTest, AKitRemovesAdvertsForGoodAndShowsOnTheBadge) {
  UseSandbox();
  Play();
  TapThrough({"vipButton", "proKit"});
  EXPECT_TRUE(Shows("pro pass"));
  TapThrough({"buy", "notice_confirm", "ok"});
  EXPECT_FALSE(CanTap("startKit"));
  EXPECT_FALSE(CanTap("proKit"));
  EXPECT_EQ(TextOf("proKit/caption"), "Pro pass");
  EXPECT_EQ(TextOf("proKit/bought/label"), "Purchased");
  EXPECT_EQ(Badge(), "shop/kit_pro");

  Restart();
  EXPECT_TRUE(Context::AdsHelper().isAdsOff());
  TapThrough({"vipButton", "whyVip", "buy", "notice_confirm", "ok", "whyVip"});
  EXPECT_FALSE(CanTap("buy"));
  TapThrough({"close", "close", "vipButton"});
  EXPECT_EQ(Badge(), "shop/kit_vip");
  EXPECT_FALSE(HasDialog("PremShopDialog"));
}

TEST_F(ShopTest, TheTasksListLeadsToTheProPass) {
  Play("mid");
  TapThrough({"tasksButton", "pro"});
  EXPECT_TRUE(HasDialog("PremShopKitDialog"));
  EXPECT_EQ(TextOf("buy/face/label"), "5.99$");
}

TEST_F(ShopTest, EveryScenesHudAsksAheadForThePicturesOfTheShopsFirstPageOnly) {
  std::set<std::filesystem::path> asked;
  TexturePrefetch::SetHandler([](const Texture&) {});
  TexturePrefetch::SetHandler([&asked](const Texture& texture) { asked.insert(texture.file); });
  PlayWith(0, "desert");
  TexturePrefetch::SetHandler(nullptr);
  const auto iconOf = [](PremPurchaseType type) {
    return PremPurchasesSetup::Instance().Get(type).icon.GetTexture().file;
  };
  EXPECT_TRUE(asked.contains(iconOf(DIAMOND_PACK_SMALL)));
  EXPECT_TRUE(asked.contains(iconOf(GUSHMORE_DIAMONDS_GIGA)));
  EXPECT_FALSE(asked.contains(iconOf(CHESTS_MINI))) << "a page that opens only by its tab";
}

TEST_F(ShopTest, NothingOpensOfflineInChina) {
  options.launch.language = "zh";
  Play();
  EXPECT_FALSE(CanTap("shopButton"));
  The<OilDialogsContainer>().ShowPremShopDialog({});
  EXPECT_FALSE(HasDialog("PremShopDialog"));
}

TEST_F(ShopTest, TheVipPanelStressesWhatMattersInThePlace) {
  Play("mid");
  for (const auto& [scene, block] : {std::pair{"home", "manual"}, {"bank", "ads"}, {"desert", "auto"}}) {
    LoadScene(scene);
    TapThrough({"vipButton", "whyVip"});
    EXPECT_TRUE(Scenes::FindNamed(std::string("PremInfoDialog/vip/") + block + "/big")->IsActive()) << scene;
    EXPECT_TRUE(Scenes::FindNamed("PremInfoDialog/vip/chest/small")->IsActive()) << scene;
  }
  The<VipInfoDialog>().OpenInChests();
  EXPECT_TRUE(Scenes::FindNamed("PremInfoDialog/vip/chest/big")->IsActive());
  EXPECT_FALSE(Scenes::FindNamed("PremInfoDialog/vip/auto/big")->IsActive());
}

TEST_F(ShopTest, TheCarouselGoesToAndFroAndSnapsAfterADrag) {
  Play();
  Tap("shopButton");
  Wait(1);
  for (const float position : {0.5F, 1.0F, 0.5F, 0.0F}) {
    EXPECT_NEAR(CarouselPosition(), position, 0.001);
    Wait(4);
  }
  Drag({500, 440}, {300, 440}, 0.2);
  EXPECT_GT(CarouselPosition(), 0.6F);
  Wait(1.3);
  EXPECT_NEAR(CarouselPosition(), 0.5F, 0.001);
  Wait(5);
  EXPECT_NEAR(CarouselPosition(), 1, 0.001);
}

TEST_F(ShopTest, ThePacksGoRoundAndOnlyThoseNotOwnedAreSold) {
  UseSandbox();
  Play("early", "home", [] { PremPurchaseUtils::ApplyPurchase(PRO_KIT); });
  TapThrough({"vipButton", "compare", "info"});
  EXPECT_EQ(TextOf("packTitle"), "Start Pack");
  EXPECT_FALSE(CanTap("buy"));
  TapThrough({"back"});
  for (const auto& [arrow, pack] : {std::pair{"next", "Pro Kit"}, {"previous", "Start Kit"}}) {
    Tap(arrow);
    Wait(0.8);
    EXPECT_EQ(TextOf("packName"), pack);
  }
  Drag({240, 600}, {500, 600}, 0.1);
  Wait(0.8);
  TapThrough({"info"});
  EXPECT_EQ(TextOf("cost"), "14.99$");
  TapThrough({"buy", "notice_confirm"});
  EXPECT_TRUE(Owns(VIP));
}

TEST_F(ShopTest, AnOfferStartsCountsDownAndEndsWithItsDialog) {
  Play("early", "home", [] { Context::DataHelper().SetLong(HomeLocation::FIRST_TIME_SPECIAL_OFFERS_SHOWN, 0); });
  UntilDialog("NewPlayersOfferDialog");
  Wait(0.3);
  EXPECT_EQ(TextOf("oldPrice"), "9.99$");
  EXPECT_EQ(OfferButton::ActiveOfferPlacement(), OfferPlacement::WINDOW);
  TapThrough({"close"});

  Restart(1800);
  EXPECT_THAT(TextOf("countdown"), StartsWith("29:"));
  The<CommonTopPanelController>().SetupOfferButtons(OfferType::NEW_PLAYERS_OFFER);
  TapThrough({"newPlayersOfferAnchor/button"});
  EXPECT_THAT(Dialogs(), ElementsAre("NewPlayersOfferDialog"));
  EXPECT_EQ(OfferButton::ActiveOfferPlacement(), OfferPlacement::ICON);

  bool hidden = false;
  The<Dialog>().AddHiddenHandler({&The<OilDialogsContainer>(), [&hidden] { hidden = true; }});
  Skip(1800);
  Frames(2);
  EXPECT_TRUE(hidden);
  EXPECT_FALSE(Scenes::Find<OfferButton>());
}

TEST_F(ShopTest, TheVipOfferIsBoughtFromItsIconWhichThenGoes) {
  UseSandbox();
  Play();
  StartVipOffer(24 * kTicksPerHour);
  TapThrough({"vipOfferAnchor/button", "buy", "notice_confirm"});
  EXPECT_TRUE(Owns(VIP));
  EXPECT_THAT(Dialogs(), ElementsAre("PremBoughtDialog"));
  EXPECT_FALSE(Scenes::Find<OfferButton>());
  EXPECT_EQ(Sent("offer_vip_discount_show"), 1);
  EXPECT_EQ(Sent("offer_vip_discount_buy"), 1);
}

TEST_F(ShopTest, AnEndedOfferIsNotShown) {
  Play();
  StartVipOffer(-kTicksPerHour);
  EXPECT_FALSE(Scenes::Find<OfferButton>());
  The<OilDialogsContainer>().ShowPremOffer();
  Frames(2);
  EXPECT_FALSE(The<OilDialogsContainer>().HasActiveDialog());
}

TEST_F(ShopTest, TheNoAdvertsOfferRemovesThem) {
  UseSandbox();
  Play();
  The<OilDialogsContainer>().ShowNoAds();
  Wait(0.3);
  TapThrough({"buy", "notice_confirm"});
  EXPECT_TRUE(Context::AdsHelper().isAdsOff());
}

}  // namespace
}  // namespace Korvane::Gushmore
