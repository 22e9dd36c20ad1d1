/*
 * Plays the island scene in a running game and checks how much rent its dialog offers and pays.
 * The fixture sets up a known income, then fakes an absence by moving the stored leave time or by
 * skipping time. A visit turns the time since the leave time into an offer, and collecting it
 * starts the count again, so tests check the wallet together with GetRentMoney.
 */
#include "core/boot/context.h"
#include "core/premium/prem_purchase_utils.h"
#include "core/wallet/counter_manager.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "extraction/upgrades/location_upgrade_utils.h"
#include "locations/island/island_utils.h"
#include "support/adverts.h"
#include "support/game_test.h"

namespace Korvane::Gushmore {
namespace {

using enum LocationUpgradeType;

/// Like a device's clock, it never reads the same twice.
class RunningClock final : public ClockSource {
 public:
  // Mutable state is what lets a const read move the time on by one tick.
  Ticks UtcTicks() const override { return ++now; }
  Ticks UtcOffset() const override { return 0; }

  mutable Ticks now = 0;
};

class IslandRentTest : public GameTest {
 protected:
  static double Money() { return Context::Wallet().GetCounterValue(CounterType::MONEY); }

  /// With upgrades that earn one money a second.
  void PlayAsLandlord() {
    Play("early", "home", [] {
      Context::Wallet().SetCounterValue(CounterType::MONEY, 0);
      for (const auto upgrade : {ISLAND_HOME_AREA, ISLAND_HOME_ONE, ISLAND_PARKING, ISLAND_CAR_ONE}) {
        LocationUpgradeUtils::SetUpgrades(upgrade, 1);
      }
    });
  }

  void Arrive() {
    LoadScene("island");
    Wait(0.3);
  }

  void ArriveAfter(Ticks absence) {
    // A negative absence puts the leave time in the future, as after a clock is turned back.
    IslandUtils::SetLeaveTime(Clock::UtcTicks() - absence);
    Arrive();
  }
};

TEST_F(IslandRentTest, RentCountsFromTheFirstVisitAndFromEachCollection) {
  PlayAsLandlord();
  Arrive();
  EXPECT_EQ(TextOf("rent/label"), "1K");
  Back();
  EXPECT_FALSE(HasDialog("IslandRentDialog"));

  // The hour runs from the first visit, though its offer was dismissed with Back. It pays about
  // 18,000, five for each of the 3600 seconds, without the unclaimed 1000 on top.
  Skip(3600);
  Arrive();
  Tap("accept_rent");
  EXPECT_FALSE(HasDialog("IslandRentDialog"));
  EXPECT_NEAR(Money(), 18'000, 10);
  EXPECT_LT(IslandUtils::GetRentMoney(), 1);
}

TEST_F(IslandRentTest, TheFirstVisitPaysTheWelcomeOnARunningClock) {
  // The game reads it until it quits, which is after this body has ended.
  static RunningClock clock;
  PlayAsLandlord();
  // Must come before SetSource: it carries the current time over, so the running clock goes on
  // from there and not from 1.
  clock.now = Clock::UtcTicks();
  Clock::SetSource(&clock);
  Arrive();
  Tap("accept_rent");
  EXPECT_EQ(Money(), 1000);
}

TEST_F(IslandRentTest, OnlyAVideoThatPaysDoublesTheRentAndRestartsIt) {
  PlayAsLandlord();
  WaitForAdverts(*this);
  ArriveAfter(kTicksPerHour);
  Tap("double_rent");
  Wait(1);
  Tap("advert_close");
  Wait(0.5);
  // Closing the advert early pays nothing and keeps the hour's rent on offer.
  EXPECT_EQ(Money(), 0);
  EXPECT_GT(IslandUtils::GetRentMoney(), 3600);

  Wait(3);
  ArriveAfter(kTicksPerHour);
  Tap("double_rent");
  WatchVideo(*this);
  EXPECT_NEAR(Money(), 36'000, 10);
  EXPECT_LT(IslandUtils::GetRentMoney(), 1);
}

TEST_F(IslandRentTest, TheRentOfEachUpgradeTheRateAndTheLeaveTimeAreLogged) {
  PlayAsLandlord();
  IslandUtils::SetLeaveTime(1234);
  Log::SetLevel(Log::Level::Info);
  testing::internal::CaptureStderr();
  EXPECT_EQ(IslandUtils::GetRentMoneyPerSec(), 1);
  EXPECT_EQ(IslandUtils::GetLeaveTime(), 1234);
  Log::SetLevel(Log::Level::Error);
  const std::string log = testing::internal::GetCapturedStderr();
  // The four rents 0, 2, 1 and 2 add up to the logged 5, while the final rate is 1.
  for (const char* line :
       {"info: ISLAND_HOME_AREA rent : 0\n", "info: ISLAND_HOME_ONE rent : 2\n", "info: ISLAND_PARKING rent : 1\n",
        "info: ISLAND_CAR_ONE rent : 2\n", "info: 5\n", "info: Final rent: 1\n", "info: Leave time 1234\n"}) {
    EXPECT_THAT(log, testing::HasSubstr(line));
  }
}

TEST_F(IslandRentTest, AClockTurnedBackOffersNothing) {
  PlayAsLandlord();
  ArriveAfter(-kTicksPerHour);
  EXPECT_FALSE(HasDialog("IslandRentDialog"));
  EXPECT_TRUE(CanTap("mapButton"));
  // Arriving leaves the future leave time as it is.
  EXPECT_GT(IslandUtils::GetLeaveTime(), Clock::UtcTicks());
}

TEST_F(IslandRentTest, ABareIslandPaysAThousandAndEarnsFromItsPurchasesOn) {
  Play("early", "home", [] { PremPurchaseUtils::SetPurchased(PremPurchaseType::NO_ADS, true); });
  // Unlike the landlord's, this wallet does not start at 0, so the payment is measured as a
  // difference.
  const double before = Money();
  ArriveAfter(kTicksPerDay);
  EXPECT_FALSE(CanTap("double_rent"));
  EXPECT_NEAR(Controls("accept_rent").at(0).rect.Centre().x, 360, 1) << "alone, it moves to the middle";
  Tap("accept_rent");
  EXPECT_EQ(Money() - before, 1000);

  Skip(3600);
  LocationUpgradeUtils::AppendUpgrades(DESERT_BARREL, 1);
  // A purchase in the desert leaves the count running; one on the island restarts it from now.
  EXPECT_LT(IslandUtils::GetLeaveTime(), Clock::UtcTicks());
  LocationUpgradeUtils::AppendUpgrades(ISLAND_PIER, 1);
  EXPECT_EQ(IslandUtils::GetLeaveTime(), Clock::UtcTicks());
}

}  // namespace
}  // namespace Korvane::Gushmore
