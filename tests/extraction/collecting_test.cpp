/*
 * Collects oil the way a player does, through barrels, dialogs, videos and the sign that calls
 * attention to full containers. Most tests fill a container by an absence or by writing its
 * filling, tap it, and compare wallet and filling after the OK. Barrels go on filling while the
 * dialog is open and after it closes, which is why many checks allow a small remainder or ask for
 * a minimum. With adverts on, the OK is locked by a countdown; with adverts off, it can be tapped
 * at once and pays triple.
 */
#include <algorithm>
#include <cstdint>
#include <string>

#include "core/boot/context.h"
#include "core/extensions/game_extension_utils.h"
#include "core/messaging/messenger.h"
#include "core/premium/prem_purchase_utils.h"
#include "core/wallet/counter_manager.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/render/sprite_renderer.h"
#include "engine/widgets/image.h"
#include "extraction/collecting/barells_sign.h"
#include "extraction/container_views/home_container_view.h"
#include "extraction/container_views/home_container_view_controller.h"
#include "extraction/containers/container_utils.h"
#include "extraction/containers/home_container_utils.h"
#include "extraction/upgrades/location_upgrade_utils.h"
#include "locations/table/locations_container.h"
#include "support/adverts.h"
#include "support/game_test.h"
#include "ui/buttons/scale_touch_button.h"

namespace Korvane::Gushmore {
namespace {

using enum ContainerType;

double Oil() { return Context::Wallet().GetCounterValue(CounterType::OIL); }
std::int64_t Filling(ContainerType type = HOME) { return ContainerUtils::GetContainerFilling(type); }
// Has to be passed to Play as preparation to hold from the first dialog on.
void TurnAdvertsOff() { PremPurchaseUtils::SetPurchased(PremPurchaseType::NO_ADS, true); }

/// The barrel of the early game holds 200 and gains 1 a second.
class CollectingTest : public GameTest, public Tracked {
 protected:
  void TapAndWait(const std::string& control) {
    Tap(control);
    Wait(0.3);
  }

  // An hour at one a second is far more than the 200 the barrel holds.
  void FillByLeaving() {
    Away(3600);
    Wait(0.1);
  }

  // A blinking sign may be dark at any one moment, so the brightest of twelve looks over three
  // seconds decides; 0 means it never lit up.
  float BrightestSign() {
    float brightest = 0;
    for (int step = 0; step < 12; ++step) {
      Wait(0.25);
      brightest = std::max(brightest, The<BarellsSign>().GetObject()->Alpha());
    }
    return brightest;
  }
};

TEST_F(CollectingTest, TheBarrelFillsOnlineAndAwayAndIsCollectedAfterTheCountdown) {
  Play("early");
  Wait(0.1);
  const std::int64_t before = Filling();
  Wait(10);
  EXPECT_EQ(Filling(), before + 10);
  // Ten units came from playing, so this absence brings the barrel to 100 of 200 whatever it held
  // at first.
  Away(90 - static_cast<double>(before));
  EXPECT_NEAR(The<HomeContainerView>().Filling(), 0.5, 0.006);
  FillByLeaving();
  EXPECT_EQ(TextOf("percent"), "100.0%");

  TapAndWait("home_barrel");
  EXPECT_EQ(TextOf("wait"), "4");
  const Ref<Object> charge = Scenes::FindNamed("ok/charge");
  // With the 0.3 seconds after the tap, two of the countdown's four seconds have passed.
  Wait(1.7);
  EXPECT_NEAR(charge->Get<Image>()->FillAmount(), 0.5, 0.02) << "the OK fills up as its countdown runs";
  // At 3.8 seconds the OK is still locked, at 4.1 it is open.
  Wait(1.8);
  EXPECT_FALSE(CanTap("ok"));
  EXPECT_FALSE(The<ScaleTouchButton>().IsEnabled()) << "a locked OK gives way under the finger";
  Wait(0.3);
  EXPECT_TRUE(The<ScaleTouchButton>().IsEnabled());
  EXPECT_FALSE(charge->IsActive());
  Tap("ok");
  EXPECT_EQ(Oil(), 200);
  // The barrel may have gained one unit since it was emptied.
  EXPECT_LE(Filling(), 1);
  EXPECT_FALSE(HasDialog("CollectOilDialog"));
}

TEST_F(CollectingTest, ABarrelSwappedWhileItsDialogIsOpenIsStillCollected) {
  Play("early", "home", TurnAdvertsOff);
  FillByLeaving();
  TapAndWait("home_barrel");
  // The swap replaces the barrel the dialog was opened from, and its content must still reach the
  // wallet, tripled because adverts are off.
  HomeContainerUtils::SetActiveHomeContainer(HomeContainerType::BRONZE);
  Wait(0.5);
  Tap("ok");
  EXPECT_GE(Oil(), 3 * 200);
  EXPECT_LE(Filling(), 1);
}

TEST_F(CollectingTest, TheDialogLogsWhenItsOkNeedsNoCountdown) {
  for (const bool advertsOff : {false, true}) {
    SCOPED_TRACE(advertsOff ? "adverts off" : "adverts on");
    Play(
        "early", "home", advertsOff ? TurnAdvertsOff : [] {});
    FillByLeaving();
    // The level is raised around the tap alone, so the captured text holds little besides the
    // dialog's own messages.
    Log::SetLevel(Log::Level::Info);
    testing::internal::CaptureStderr();
    TapAndWait("home_barrel");
    Log::SetLevel(Log::Level::Error);
    const std::string log = testing::internal::GetCapturedStderr();
    // The message has to appear with adverts off and be absent with them on, so one comparison
    // covers both rounds.
    EXPECT_EQ(log.find("2 ads =>>>>>>>>>>>>>>>.\n") != std::string::npos, advertsOff);
  }
}

TEST_F(CollectingTest, AWatchedVideoTriplesOneCollectionEvenAfterARestart) {
  Play("early");
  WaitForAdverts(*this);
  FillByLeaving();
  TapAndWait("home_barrel");
  Tap("triple");
  WatchVideo(*this);
  // The video adds twice the 200 in the barrel, for 600 in all.
  EXPECT_EQ(TextOf("bonus"), "+400");

  // The game ends before the OK is tapped, so the bonus must come from the save.
  Restart();
  std::int64_t announced = 0;
  Messenger::AddListener(MessengerKeys::CONTAINER_COLLECTING, this,
                         [&](const Bundle& bundle) { announced = bundle.Get<std::int64_t>(MessengerKeys::AMOUNT); });
  Wait(0.1);
  TapAndWait("home_barrel");
  Tap("ok");
  EXPECT_EQ(Oil(), 600);
  // The variable keeps the last message, which carries the bonus of 400, while the wallet has all
  // 600.
  EXPECT_EQ(announced, 400);

  Wait(1.1);
  TapAndWait("home_barrel");
  // The bonus is used up: the next collection offers the video again and locks its OK again.
  EXPECT_TRUE(CanTap("triple"));
  EXPECT_FALSE(CanTap("ok"));
}

TEST_F(CollectingTest, EveryLocationsContainerIsCollectedByATap) {
  Play("late", "home", TurnAdvertsOff);
  FillByLeaving();
  for (const ContainerType type : {DESERT, SEA, WAR, MOON, ASTEROID, UNDERWATER, SIBERIA, CAVE, MARS}) {
    SCOPED_TRACE(EnumName(type));
    LoadScene(LocationsContainer::Get(type)->sceneName);
    EXPECT_TRUE(Shows("per second"));
    TapAndWait("container");
    const std::int64_t filling = Filling(type);
    const double before = Oil();
    Tap("ok");
    // Triple pay, and a minimum because the container gains while its dialog is open.
    EXPECT_GE(Oil() - before, 3 * static_cast<double>(filling));
    // What came in after the OK must stay under a hundredth of what was collected.
    EXPECT_LT(Filling(type), filling / 100);
  }
}

TEST_F(CollectingTest, TheSignBlinksUntilCollectAllHasEmptiedTheContainers) {
  Play("early");
  WaitForAdverts(*this);
  EXPECT_EQ(BrightestSign(), 0);
  ContainerUtils::ChangeContainerProductsCount(HOME, 200, 200);
  EXPECT_GT(BrightestSign(), 0.7F);

  TapAndWait("statisticsButton");
  Tap("collect_all");
  // Nothing is paid until the video has been watched.
  EXPECT_EQ(Oil(), 0);
  WatchVideo(*this);
  EXPECT_EQ(Oil(), 200);
  // Gives the sign time to go dark before its brightness is measured.
  Wait(2.6);
  EXPECT_EQ(BrightestSign(), 0);
}

TEST_F(CollectingTest, SignAndCollectAllWaitForTheEndOfTheTutorial) {
  Play("early", "home", [] {
    // The extension is closed before the scene loads, so the full barrel below is no reason to
    // show the sign or the button.
    Context::Features().SetStateForGameExtension(GameExtensionType::AFTER_TUTOR, GameExtensionState::CLOSED);
  });
  FillByLeaving();
  EXPECT_EQ(BrightestSign(), 0);
  TapAndWait("statisticsButton");
  EXPECT_FALSE(CanTap("collect_all"));
}

TEST_F(CollectingTest, OnlyTheLastChosenBarrelStandsAtHome) {
  Play("late");
  for (const HomeContainer& barrel : HomeContainersContainer::GetAll()) {
    // Gold first makes the next choice a real change for the other barrels, and puts two changes
    // before a single frame, where a view of the first could be left standing.
    HomeContainerUtils::SetActiveHomeContainer(HomeContainerType::GOLD);
    HomeContainerUtils::SetActiveHomeContainer(barrel);
    Frames(3);
    ASSERT_EQ(Scenes::FindAll<HomeContainerView>().size(), 1U);
    EXPECT_EQ(The<HomeContainerView>().Get<SpriteRenderer>()->GetSprite().Name(),
              "barrels/" + ToLower(EnumName(barrel.type)));
  }
  const auto shown = The<HomeContainerViewController>().ActiveContainer();
  // Choosing the barrel that already stands there must keep its view, so the reference taken
  // before has to stay valid.
  HomeContainerUtils::SetActiveHomeContainer(HomeContainerUtils::GetActiveHomeContainerType());
  Frames(3);
  EXPECT_TRUE(shown);
}

TEST_F(CollectingTest, TheRobotBarrelRollsByItself) {
  Play("late", "home", [] { HomeContainerUtils::SetActiveHomeContainer(HomeContainerType::AUTO); });
  Wait(0.1);
  const Ref<Object> barrel = The<HomeContainerView>().GetObject();
  const float before = barrel->Position().x;
  Wait(0.25);
  EXPECT_NE(barrel->Position().x, before);
  // The tap must find the barrel where it has rolled to.
  EXPECT_TRUE(CanTap("home_barrel"));
}

TEST_F(CollectingTest, AFullCactusBarrelSoonerOrLaterDropsARuby) {
  Play("early", "home", [] {
    TurnAdvertsOff();
    HomeContainerUtils::SetActiveHomeContainer(HomeContainerType::CACTUS);
  });
  Wait(0.1);
  // At about one ruby in fifty full barrels, 600 rounds without any have a chance of roughly 1 in
  // 180,000.
  for (int round = 0; round < 600 && !CanTap("pump_prize"); ++round) {
    ContainerUtils::ChangeContainerProductsCount(HOME, 250, 250);
    TapAndWait("home_barrel");
    Tap("ok");
  }
  EXPECT_TRUE(CanTap("pump_prize"));
}

}  // namespace
}  // namespace Korvane::Gushmore
