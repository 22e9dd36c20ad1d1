/*
 * Tests the top panel in the running game: which buttons can be tapped in which scene, what they
 * open, when they shake, and what leaving home sends. A test usually starts the game with a
 * preset, changes wallet, features or purchases through the same utilities as the game, and then
 * taps or looks at named objects. Many changes reach the panel only after some frames or a scene
 * load, so the waits and loads between a change and its check are part of what is tested.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <tuple>

#include "core/boot/context.h"
#include "core/extensions/game_extension_utils.h"
#include "core/messaging/messenger.h"
#include "core/premium/prem_purchase_utils.h"
#include "core/reset/progress_reset_utils.h"
#include "core/wallet/counter_manager.h"
#include "extraction/upgrades/location_upgrade_utils.h"
#include "extraction/upgrades/machine_upgrade_utils.h"
#include "locations/table/location_utils.h"
#include "support/game_test.h"
#include "ui/top_panel/common_top_panel_controller.h"

namespace Korvane::Gushmore {
namespace {

void SetFeature(GameExtensionType feature, bool open) {
  Context::Features().SetStateForGameExtension(feature, open ? GameExtensionState::OPEN : GameExtensionState::CLOSED);
}

/// Counts the requests to keep the prizes that lie at home.
struct Departures : Tracked {
  Departures() {
    // A bundle with TO_HOME set adds nothing. The listener captures this, so the object has to
    // stay where it is while it listens.
    Messenger::AddListener(MessengerKeys::FORGOTTEN_PRIZES, this,
                           [this](const Bundle& bundle) { count += bundle.Get<bool>(MessengerKeys::TO_HOME) ? 0 : 1; });
  }

  int count = 0;
};

class TopPanelTest : public GameTest {
 protected:
  // Samples 30 frames and reports whether the button left its zero offset in at least one of them.
  // The frames are all played even after a movement is seen, so a call takes the same game time
  // either way.
  bool Shakes(const std::string& button) {
    const Ref<Object> object = Scenes::FindNamed(button);
    bool moved = false;
    for (int frame = 0; frame < 30; ++frame) {
      Frames();
      moved = moved || object->AnchoredPosition() != Vec2{};
    }
    return moved;
  }
};

TEST_F(TopPanelTest, EveryWayOutOfHomeKeepsThePrizesOnce) {
  Play();
  // Created after the game has started, so that messages sent during the start are not counted.
  const Departures departures;
  int expected = 0;
  struct Trip {
    const char* out;
    const char* scene;
    const char* back;
  };
  for (const Trip& trip : {Trip{"transferButton", "bank", "transferButton"}, Trip{"mapButton", "map", "homeButton"},
                           Trip{"contractButton", "bank", "transferButton"}}) {
    Tap(trip.out);
    UntilScene(trip.scene);
    Wait(0.2);
    Tap(trip.back);
    UntilScene("home");
    Wait(0.2);
    // The count is read after the whole round trip, so the way out must add exactly one and the
    // way back nothing.
    EXPECT_EQ(departures.count, ++expected) << trip.out;
  }
  // Loading a scene directly, without a button, must not ask for the prizes again.
  LoadScene("loading");
  EXPECT_EQ(departures.count, expected);
}

TEST_F(TopPanelTest, ASecondFingerCancelsATap) {
  Play("early", "desert");
  // Finger 1 stays down during the first tap, which must then open nothing. Once it is lifted, the
  // same tap works.
  Down({360, 400}, 1);
  Tap("statisticsButton");
  EXPECT_FALSE(HasDialog("StatisticsDialog"));
  Up(1);
  Tap("statisticsButton");
  EXPECT_TRUE(HasDialog("StatisticsDialog"));
}

TEST_F(TopPanelTest, TheTasksButtonListensForTheFirstFeatureOnlyUntilTheNextScene) {
  const auto closeBoth = [] {
    SetFeature(GameExtensionType::EXTENSION_TASKS, false);
    SetFeature(GameExtensionType::EXTENSION_CHESTS, false);
  };
  Play("early", "desert", [closeBoth] {
    closeBoth();
    // With two visits the button depends on its feature. After a single visit it is there even
    // while the feature is closed, as the newcomer's test shows.
    LocationUtils::SetVisits(LocationType::DESERT, 2);
  });
  EXPECT_FALSE(CanTap("tasksButton"));
  SetFeature(GameExtensionType::EXTENSION_TASKS, true);
  Wait(0.6);
  Tap("tasksButton");
  EXPECT_TRUE(HasDialog("TasksListDialog"));

  closeBoth();
  // Loading the scene with both features closed begins the listening afresh, this time with the
  // chests opening first.
  LoadScene("desert");
  Wait(0.6);
  SetFeature(GameExtensionType::EXTENSION_CHESTS, true);
  Wait(0.6);
  EXPECT_TRUE(CanTap("chestsButton"));
  SetFeature(GameExtensionType::EXTENSION_TASKS, true);
  Wait(0.6);
  // The chests were the first feature to open in this scene, so the tasks feature opening second
  // no longer brings up its button. The next scene load does.
  EXPECT_FALSE(CanTap("tasksButton"));
  LoadScene("home");
  Wait(0.6);
  EXPECT_TRUE(CanTap("tasksButton"));
}

TEST_F(TopPanelTest, ANewcomerHasTheTasksListBeforeItsFeatureOpens) {
  Play("early", "home", [] {
    SetFeature(GameExtensionType::EXTENSION_TASKS, false);
    LocationUtils::SetVisits(LocationType::DESERT, 1);
  });
  Tap("tasksButton");
  EXPECT_THAT(Dialogs(), testing::ElementsAre("TasksListDialog"));
}

TEST_F(TopPanelTest, TheUpgradeButtonsOpenTheirListsWhereThereAreAny) {
  Play();
  Tap("upgradesButton");
  EXPECT_TRUE(HasDialog("UpgradesListDialog"));
  // The list is already open, so this call closes it instead of putting a second one on top.
  The<CommonTopPanelController>().ShowMachineUpgradesDialog();
  EXPECT_FALSE(HasDialog("UpgradesListDialog"));
  Tap("pumpButton");
  EXPECT_TRUE(HasDialog("UpgradesListDialog"));
  EXPECT_THAT(AnalyticsEvents(), testing::Contains("ui_upgrade_barrel_show").Times(1));
  // The call that closed the list and the tap on the pump button account for a single pump event
  // between them.
  EXPECT_THAT(AnalyticsEvents(), testing::Contains("ui_upgrade_pump_show").Times(1));

  LoadScene("tax");
  EXPECT_FALSE(CanTap("upgradesButton"));
}

TEST_F(TopPanelTest, TheMultiplierShowsAfterResets) {
  Play();
  // Without a reset the rate is hidden. Two restarts and a scene load later it has to read X4.
  EXPECT_FALSE(Scenes::FindNamed("multiplierRate")->IsActive());
  ProgressResetUtils::AppendRestarts();
  ProgressResetUtils::AppendRestarts();
  LoadScene("desert");
  EXPECT_EQ(TextOf("multiplierRate"), "X4");
}

TEST_F(TopPanelTest, BuyingTheVipOfferRetiresBothOffers) {
  Play();
  // Only the VIP offer is bought, yet the anchor of the new players' offer has to go as well.
  PremPurchaseUtils::SetPurchased(PremPurchaseType::GUSHMORE_VIP_OFFER, true);
  The<CommonTopPanelController>().SetupOfferButtons(OfferType::VIP_OFFER);
  The<CommonTopPanelController>().SetupOfferButtons(OfferType::NEW_PLAYERS_OFFER);
  Frames();
  EXPECT_FALSE(Scenes::FindNamed("vipOfferAnchor"));
  EXPECT_FALSE(Scenes::FindNamed("newPlayersOfferAnchor"));
}

TEST_F(TopPanelTest, AButtonShakesAtHomeWhileItsUpgradeIsAffordable) {
  Play();
  const double price = MachineUpgradeUtils::GetMinUpgradePrice();
  // Holding exactly the price is enough to shake; one unit less is not.
  Context::Wallet().SetCounterValue(CounterType::MONEY, price);
  EXPECT_TRUE(Shakes("pumpButton"));
  Context::Wallet().SetCounterValue(CounterType::MONEY, price - 1);
  EXPECT_FALSE(Shakes("pumpButton"));
  Context::Wallet().SetCounterValue(CounterType::MONEY, price);
  // The money still covers the price here, so the scene alone keeps the button still.
  LoadScene("desert");
  EXPECT_FALSE(Shakes("pumpButton"));
}

TEST_F(TopPanelTest, TheBankAndBarrelButtonsShakeFromTheirOwnThresholds) {
  Play();
  // The oil needed is the price divided by 0.36, rounded up: a price of 100 gives 277.8 and so
  // 278.
  const double enoughOil = std::ceil(MachineUpgradeUtils::GetMinUpgradePrice() / 0.36);
  const std::tuple<const char*, CounterType, double> cases[] = {
      {"transferButton", CounterType::OIL, enoughOil},
      {"upgradesButton", CounterType::MONEY, LocationUpgradeUtils::GetMinUpgradePrice()}};
  for (const auto& [button, currency, enough] : cases) {
    // Rounding up adds less than one, so two below the rounded figure is certainly too little oil.
    Context::Wallet().SetCounterValue(currency, enough - 2);
    EXPECT_FALSE(Shakes(button)) << button;
    Context::Wallet().SetCounterValue(currency, enough);
    EXPECT_TRUE(Shakes(button)) << button;
  }
}

TEST_F(TopPanelTest, EachButtonOpensItsDialogAndTheBackKeyClosesIt) {
  Play("mid");
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"home", "tasksButton", "TasksListDialog"},
      {"home", "chestsButton", "ChestsDialog"},
      {"home", "settingsButton", "SettingsDialog"},
      {"home", "shopButton", "PremShopDialog"},
      {"home", "vipButton", "PremShopDialog"},
      {"mine", "shopButton", "MinePremShopDialog"},
      {"laboratory", "researchesButton", "ResearchItemsDialog"},
      {"laboratory", "constructorButton", "ConstructorDialog"},
      {"forge", "forgeButton", "ForgeDialog"}};
  for (const auto& [scene, button, dialog] : cases) {
    // Neighbouring rows of one scene share a single visit, so each dialog must also leave the
    // panel usable for the next button.
    if (Scenes::ActiveName() != scene) LoadScene(scene);
    Tap(button);
    EXPECT_THAT(Dialogs(), testing::ElementsAre(dialog));
    Back();
    Wait(0.1);
    EXPECT_THAT(Dialogs(), testing::IsEmpty()) << button;
  }
}

TEST_F(TopPanelTest, TheTaskBannerLeavesTheStripToWhatStandsThere) {
  Play("mid");
  const auto drop = [] {
    // Positive when the banner hangs below the strip, as y grows upwards.
    return Scenes::FindNamed("strip")->Position().y - Scenes::FindNamed("taskBannerAnchor")->Position().y;
  };
  EXPECT_NEAR(drop(), 0, 0.01);
  // Showing the reset object in the strip must push the banner down by more than 1.04 units within
  // a frame.
  Scenes::FindNamed("progressReset")->Find("reset")->SetActive(true);
  Frames();
  EXPECT_GT(drop(), 1.04);
  // Nothing is switched on by hand here: the laboratory's own strip already needs the room.
  LoadScene("laboratory");
  EXPECT_GT(drop(), 1.04);
}

TEST_F(TopPanelTest, AVipButtonWithoutItsBadgeKeepsItsTap) {
  Play();
  // The badge goes before the purchase, so the change to VIP has to cope with its absence and
  // leave the button working.
  Scenes::FindNamed("vipButton")->Find("icon")->Destroy();
  Frames();
  PremPurchaseUtils::SetPurchased(PremPurchaseType::VIP, true);
  Tap("vipButton");
  EXPECT_THAT(Dialogs(), testing::ElementsAre("PremShopDialog"));
}

TEST_F(TopPanelTest, OfflineInChinaThereIsNoShop) {
  // The launch options have to be set before Play. The same preset offers both shop buttons in the
  // table of dialogs above, so the language makes the difference.
  options.launch.language = "zh";
  Play("mid");
  EXPECT_TRUE(CanTap("chestsButton"));
  EXPECT_FALSE(CanTap("shopButton"));
  EXPECT_FALSE(CanTap("vipButton"));
}

}  // namespace
}  // namespace Korvane::Gushmore
