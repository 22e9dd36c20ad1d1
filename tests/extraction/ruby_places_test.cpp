/*
 * Plays the places in the jungle that turn money and time into rubies. A place goes from blocked
 * to waiting once its upgrades are bought, then to in progress when it is paid for, and back to
 * waiting when its rubies are collected. The tests work through taps and dialogs and compare the
 * wallet and the stored state around each step.
 */
#include <string>

#include "core/boot/context.h"
#include "core/grants/game_balance_utils.h"
#include "core/reset/progress_reset_utils.h"
#include "core/wallet/counter_manager.h"
#include "engine/base/log.h"
#include "extraction/ruby_places/diamond_extraction_utils.h"
#include "extraction/upgrades/location_upgrade_utils.h"
#include "support/game_test.h"

namespace Korvane::Gushmore {
namespace {

using enum DiamondExtractionPlace;
using State = DiamondExtractionPlaceState;

double Balance(CounterType type) { return Context::Wallet().GetCounterValue(type); }

class RubyPlacesTest : public GameTest {
 protected:
  // Starting and collecting both go through a dialog, so one helper serves for both. The waits let
  // the dialog open before its button is tapped and close before the test goes on.
  void Confirm(const std::string& control) {
    Tap(control);
    Wait(0.3);
    Tap("positive");
    Wait(0.3);
  }
};

TEST_F(RubyPlacesTest, EachPlaceIsPaidForWorksItsHoursAndYieldsWhatItShows) {
  // The yield is drawn when the place is worked: either the least amount or one more.
  struct Case {
    DiamondExtractionPlace place;
    std::string name;
    int hours;
    int least;
  };
  Play("late", "jungle");
  for (const auto& [place, name, hours, least] :
       {Case{WELL, "well_place", 3, 2}, Case{TRAILER, "trailer_place", 10, 5}, Case{PUMP, "pump_place", 7, 8}}) {
    SCOPED_TRACE(name);
    const double money = Balance(CounterType::MONEY);
    const double rubies = Balance(CounterType::RUBIES);
    Confirm(name + "/controls/extractor");
    // The price is that of two diamonds more than the least yield: 4 for the well, 7 for the
    // trailer and 10 for the pump.
    EXPECT_EQ(money - Balance(CounterType::MONEY), (least + 2) * GameBalanceUtils::GetDiamondPrice());

    // Returns three seconds early, for the well after 10797 of its 10800 seconds. The tap must not
    // open the dialog yet, and the wait below covers the rest.
    Away(hours * 3600 - 3);
    Tap(name);
    EXPECT_TRUE(Dialogs().empty());
    EXPECT_EQ(DiamondExtractionUtils::GetState(place), State::IN_PROGRESS);
    Wait(3);
    const int shown = std::stoi(TextOf("ready/amount/label"));
    EXPECT_TRUE(shown == least || shown == least + 1) << shown;

    Confirm(name);
    // Pays exactly what the label promised, so the amount is not drawn again on collecting.
    EXPECT_EQ(Balance(CounterType::RUBIES), rubies + shown);
    EXPECT_EQ(DiamondExtractionUtils::GetState(place), State::WAITING);
  }
}

TEST_F(RubyPlacesTest, TheTrailerLogsWhetherItStandsInItsPlace) {
  // The log is let through only while the action runs. The capture has to be ended by fetching its
  // text, or the next one could not begin.
  const auto logOf = [](auto&& act) {
    Log::SetLevel(Log::Level::Info);
    testing::internal::CaptureStderr();
    act();
    Log::SetLevel(Log::Level::Error);
    return testing::internal::GetCapturedStderr();
  };
  EXPECT_THAT(logOf([this] { Play("late", "jungle"); }), testing::HasSubstr("TRAILER SHOWN\n"));
  const std::string started = logOf([this] { Confirm("trailer_place/controls/extractor"); });
  // The tap refreshes the place before it starts it.
  EXPECT_THAT(started, testing::EndsWith("TRAILER NOT SHOWN\n"));
}

TEST_F(RubyPlacesTest, AStartPaidThroughTheShortfallIsNotChargedAgain) {
  Play("late", "jungle");
  // One coin short of the price, so confirming leads to the offer to make up the difference
  // instead of a start.
  Context::Wallet().SetCounterValue(CounterType::MONEY, DiamondExtractionUtils::GetStartPrice(WELL) - 1);
  const double diamonds = Balance(CounterType::DIAMONDS);
  Confirm("well_place");
  // Nothing has started yet: the run begins only when the shortfall is accepted.
  EXPECT_EQ(DiamondExtractionUtils::GetState(WELL), State::WAITING);
  Tap("ok");
  EXPECT_EQ(DiamondExtractionUtils::GetState(WELL), State::IN_PROGRESS);
  // One diamond covers the missing coin, and the place then starts without a second confirmation.
  EXPECT_EQ(Balance(CounterType::DIAMONDS), diamonds - 1);
  EXPECT_GE(Balance(CounterType::MONEY), 0);
}

TEST_F(RubyPlacesTest, APlaceOpensWithItsSecondUpgradeAndAResetEndsItsRun) {
  Play("mid", "jungle", [] {
    Context::Wallet().SetCounterValue(CounterType::MONEY, 1e9);
    // One upgrade is not enough, so neither the place nor its extractor can be tapped until the
    // second is bought in the shop below.
    LocationUpgradeUtils::SetUpgrades(LocationUpgradeType::JUNGLE_WELL_CARRIAGE, 1);
  });
  EXPECT_FALSE(CanTap("extractor"));
  EXPECT_FALSE(CanTap("well_place"));
  Tap("upgradesButton");
  Wait(0.3);
  Tap("buy");
  Tap("close");
  Confirm("extractor");
  EXPECT_EQ(DiamondExtractionUtils::GetState(WELL), State::IN_PROGRESS);

  ProgressResetUtils::ResetProgress();
  // The reset takes the upgrades too, so the place is blocked and not merely waiting. The start
  // time is cleared as well, or the old run could count as finished once the place opens again.
  EXPECT_EQ(DiamondExtractionUtils::GetState(WELL), State::BLOCKED);
  EXPECT_EQ(DiamondExtractionUtils::GetDiamondExtractionStart(WELL), 0);
}

}  // namespace
}  // namespace Korvane::Gushmore
