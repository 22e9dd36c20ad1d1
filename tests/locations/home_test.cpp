/*
 * Checks what meets the player at home: the flyer and its reward, the offers and greetings, the
 * equipment order and the rents. A broadcast stands in for a machine's oil drop, and the flyer
 * follows about 15 seconds later, so the waits are set just before and just after that moment.
 * Tests of the reward share EarnFirstFlyer, which stops before the money lands, and differ in how
 * they interrupt it.
 */
#include <algorithm>
#include <cmath>
#include <set>

#include "core/boot/context.h"
#include "core/messaging/messenger.h"
#include "core/sessions/constants.h"
#include "core/sessions/session_utils.h"
#include "core/text/text_utils.h"
#include "core/wallet/counter_manager.h"
#include "engine/render/texture_prefetch.h"
#include "extraction/upgrades/location_upgrade_utils.h"
#include "extraction/upgrades/machine_upgrade_utils.h"
#include "locations/home/equipment_order.h"
#include "locations/home/fly_controller.h"
#include "locations/home/home_location.h"
#include "locations/table/location_utils.h"
#include "progression/equipment/rent_slot.h"
#include "support/adverts.h"
#include "support/game_test.h"

namespace Korvane::Gushmore {

namespace {

class HomeTest : public GameTest {
 protected:
  static double Balance(CounterType type) { return Context::Wallet().GetCounterValue(type); }
  static std::size_t Flyers() { return Scenes::FindAll<FlyController>().size(); }

  void DropAndWait(double seconds) {
    Messenger::Broadcast(MessengerKeys::HOME_MACHINE_EXTRACTION);
    Wait(seconds);
  }

  // Waits until the flyer can be tapped, gives it one more second, and leaves its offer open for
  // the caller to accept or decline.
  void CatchFlyer() {
    WaitUntil([this] { return CanTap("fly"); });
    Wait(1);
    Tap("fly");
    Wait(0.3);
  }

  /// Ends while the reward is still on its way to the counter.
  void EarnFirstFlyer() {
    Play("early");
    DropAndWait(16);
    CatchFlyer();
    Tap("positive");
    WatchVideo(*this);
    // The balance is still the 100 from before the reward; the 500 arrive later and make it 600.
    ASSERT_EQ(Balance(CounterType::MONEY), 100);
  }
};

TEST_F(HomeTest, TheFlyerComesAfterTheFirstDropAndReturnsIfDeclined) {
  Play("early");
  DropAndWait(1);
  // A second drop one second after the first must not bring a second flyer. At 14.5 seconds from
  // the first there is none, at 16.5 exactly one.
  DropAndWait(13.5);
  EXPECT_EQ(Flyers(), 0U);
  Wait(2);
  EXPECT_EQ(Flyers(), 1U);
  CatchFlyer();
  Tap("negative");
  EXPECT_EQ(Flyers(), 0U);

  // Declining does not use up the flyer: another visit and another drop bring it back.
  LoadScene("home");
  DropAndWait(15.5);
  EXPECT_EQ(Flyers(), 1U);
}

TEST_F(HomeTest, AFlyerDueAfterThePlayerHasLeftHomeLandsOutOfSight) {
  Play("early");
  DropAndWait(1);
  LoadScene("map");
  Wait(13);
  // The wider search also finds objects that are switched off, as a flyer landing away from home
  // is.
  EXPECT_TRUE(Scenes::FindAll<FlyController>(Search::All).empty());
  Wait(2);
  const auto flyers = Scenes::FindAll<FlyController>(Search::All);
  ASSERT_EQ(flyers.size(), 1U);
  EXPECT_FALSE(flyers[0]->GetObject()->IsActive()) << "it is kept, switched off";
}

TEST_F(HomeTest, TheFirstFlyerPays500AndIsTheSessionsLast) {
  EarnFirstFlyer();
  Wait(3);
  EXPECT_EQ(Balance(CounterType::MONEY), 600);
  EXPECT_EQ(Flyers(), 0U);
  LoadScene("home");
  // The wait is long enough for another flyer, so its absence shows that the accepted one was the
  // last.
  DropAndWait(16);
  EXPECT_EQ(Flyers(), 0U);
  EXPECT_EQ(Balance(CounterType::MONEY), 600);
}

TEST_F(HomeTest, LeavingBeforeTheRewardLandsPaysIt) {
  EarnFirstFlyer();
  LoadScene("map");
  Wait(2);
  EXPECT_EQ(Balance(CounterType::MONEY), 600);
}

TEST_F(HomeTest, PausingBeforeTheRewardLandsPaysItOnce) {
  EarnFirstFlyer();
  Away(1);
  // Pausing pays at once. The later wait and restart show that neither the flight nor the saved
  // game pays a second time.
  EXPECT_EQ(Balance(CounterType::MONEY), 600);
  Wait(2);
  Restart();
  EXPECT_EQ(Balance(CounterType::MONEY), 600);
}

TEST_F(HomeTest, TheFlyerPassesUnderAnOpenDialog) {
  Play("early");
  DropAndWait(16);
  // Looks the flyer up on each call, so it reads the layer of the moment; a flyer has to be there.
  const auto layer = [] { return Scenes::Find<FlyController>()->GetObject()->OwnSorting().value().layer; };
  EXPECT_EQ(layer(), SortingLayer::UI);
  Tap("settingsButton");
  Wait(0.5);
  EXPECT_EQ(layer(), SortingLayer::Default);
  Back();
  Wait(0.5);
  EXPECT_EQ(layer(), SortingLayer::UI);
}

TEST_F(HomeTest, LaterFlyersCarryARubyOrMostOfTheCheapestUpgrade) {
  Play("mid");
  SessionUtils::AppendSessionsCount();
  WaitForAdverts(*this);
  const double cheapest =
      std::min(MachineUpgradeUtils::GetMinUpgradePrice(), LocationUpgradeUtils::GetMinUpgradePrice());
  std::set<std::string> offers;
  // The offer differs between flights, so up to 20 are launched, stopping once two different ones
  // have been seen.
  for (int flight = 0; flight < 20 && offers.size() < 2; ++flight) {
    The<HomeLocation>().CreateFlyFromDebug();
    CatchFlyer();
    offers.insert(TextOf("value/label"));
    Tap("negative");
  }
  // One offer is a single ruby. The other is three quarters of the cheapest upgrade without its
  // fraction: a price of 1,001 would give 750.
  EXPECT_THAT(offers,
              testing::UnorderedElementsAre(testing::EndsWith("1"),
                                            testing::EndsWith(TextUtils::FormatLong(std::trunc(cheapest * 0.75)))));
}

TEST_F(HomeTest, AnOldPlayerIsOfferedThePassUntilItIsTaken) {
  Play("early", "home", [] {
    // An unchecked compensation together with a visit to the desert makes the saved game look like
    // an old player's.
    Context::DataHelper().SetLong(Constants::PRO_PASS_COMPENSATION_CHECKED, 0);
    LocationUtils::SetVisits(LocationType::DESERT, 1);
  });
  UntilDialog("ProPassOldUsers");
  LoadScene("home");
  Wait(0.3);
  // The offer was still there after the scene was loaded again; only taking it ends it.
  Tap("take");
  LoadScene("home");
  Wait(0.3);
  EXPECT_FALSE(HasDialog("ProPassOldUsers"));
}

TEST_F(HomeTest, TheNewPlayersOfferStartsOnce) {
  Play("early", "home", [] { Context::DataHelper().SetLong(HomeLocation::FIRST_TIME_SPECIAL_OFFERS_SHOWN, 0); });
  const Ticks end = Context::DataHelper().GetLong("NEW_PLAYERS_OFFER");
  // The offer lasts one hour from its start, give or take five seconds for loading.
  EXPECT_NEAR(end - Clock::UtcTicks(), kTicksPerHour, 5 * kTicksPerSecond);
  Restart(60);
  // The same end time after a restart means that the hour was not started again.
  EXPECT_EQ(Context::DataHelper().GetLong("NEW_PLAYERS_OFFER"), end);
}

TEST_F(HomeTest, TheWheelGreetsAShopperOnceADay) {
  // Its pictures, the largest of any dialog, are decoded ahead only for a player whom it will greet.
  bool prefetched = false;
  TexturePrefetch::SetHandler([&prefetched](const Texture& texture) {
    // Many textures can pass through here in one load, so a match is kept and not overwritten by
    // the next.
    prefetched |= texture.file.parent_path().filename() == "wheel" && texture.file.stem() == "disc";
  });
  // Clears the flag before each visit, so the pictures must be fetched on exactly those visits
  // that show the wheel.
  const auto comesHome = [this, &prefetched] {
    prefetched = false;
    LoadScene("home");
    Wait(0.4);
    const bool greeted = HasDialog("WheelDialog");
    EXPECT_EQ(prefetched, greeted);
    return greeted;
  };
  Play("early");
  Skip(24 * 3600);
  EXPECT_FALSE(comesHome()) << "the shop has never been opened";
  Tap("shopButton");
  Wait(0.3);
  EXPECT_TRUE(comesHome());
  // The second visit on the same day stays without a greeting; another day brings it back.
  EXPECT_FALSE(comesHome());
  Skip(24 * 3600);
  EXPECT_TRUE(comesHome());
  // The handler refers to a local variable, so it has to be removed before the test ends.
  TexturePrefetch::SetHandler(nullptr);
}

TEST_F(HomeTest, TheRentedKindsComeEarlyInTheEquipmentList) {
  Play("early");
  using enum MachineType;
  const std::vector<MachineType> pumps = EquipmentOrder<MachineType>();
  ASSERT_EQ(pumps.size(), 20U);
  EXPECT_THAT(std::vector(pumps.begin(), pumps.begin() + 5),
              testing::ElementsAre(NORMAL, CACTUS, GIRL, ZOMBIE, ACCELEROMETER));
  EXPECT_EQ(pumps.back(), BIG_OIL_EVENT);
}

TEST_F(HomeTest, ARentAndThenItsCooldownRunOut) {
  Play("early");
  const RentSlot slot = *RentSlot::Of(MachineType::CACTUS);
  slot.StartRent();
  Wait(8.2);
  EXPECT_TRUE(slot.IsRented());
  // Seven days outlast the rent, but the slot changes only during the wait that follows. It first
  // goes into its cooldown, and the next wait ends that too.
  Skip(7 * 24 * 3600);
  Wait(8.2);
  EXPECT_FALSE(slot.IsRented());
  EXPECT_TRUE(slot.IsCoolingDown());
  Wait(8.2);
  EXPECT_FALSE(slot.IsCoolingDown());
}

}  // namespace

}  // namespace Korvane::Gushmore
