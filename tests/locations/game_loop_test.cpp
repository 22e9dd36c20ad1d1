/*
 * Plays the opening of the game through its controls: pump oil, sell it, buy the desert, bribe the
 * bank, and open timed locations. Each step lives on what the earlier ones left in the wallet, so
 * the order of the calls matters.
 */
#include <initializer_list>

#include "core/grants/game_balance_utils.h"
#include "locations/bank/bank_test.h"
#include "locations/bank/bank_utils.h"
#include "locations/map/map_marker.h"
#include "locations/table/location_utils.h"
#include "support/adverts.h"

namespace Korvane::Gushmore {
namespace {

/// One sitting of a new player, by taps alone: nothing here writes to the saved game.
class GameLoopTest : public BankTest {
 protected:
  // The pause after each tap gives a dialog or scene time to appear before the next control is
  // looked up.
  void TapThrough(std::initializer_list<const char*> controls) {
    for (const char* control : controls) {
      Tap(control);
      Wait(0.7);
    }
  }

  /// Ends in the bank.
  void FetchOil() {
    if (SceneName() != "home") TapThrough({"transferButton"});
    for (int stroke = 0; stroke < 3; ++stroke) Drag({280, 560}, {280, 860}, 0.3);
    Wait(1.5);
    TapThrough({"transferButton"});
    // A failed assertion leaves only this helper; the calling test carries on.
    ASSERT_EQ(SceneName(), "bank");
    ASSERT_GT(Oil(), 0);
  }

  void ExpectSale(int rate, const char* button) {
    // Worked out before the tap, while the oil is still there: at a rate of 50, 200 oil would add
    // 100. The caller's OpenDeal has already run, so the dialog is open by now.
    const double expected = Money() + rate * Oil() / 100;
    Tap(button);
    Wait(1.7);
    EXPECT_DOUBLE_EQ(Money(), expected) << button;
    EXPECT_EQ(Oil(), 0);
  }
};

TEST_F(GameLoopTest, OilBecomesMoneyAndMoneyTheDesert) {
  UseSettings(R"({"store": "sandbox"})");
  Play("early");
  WaitForAdverts(*this);

  FetchOil();
  ExpectSale(OpenDeal(), "answers/sell");

  FetchOil();
  const int doubled = 2 * OpenDeal();
  Tap("videoX2");
  WatchVideo(*this);
  WaitUntil([this] { return CanTap("answers/sell"); });
  ExpectSale(doubled, "answers/sell");

  FetchOil();
  const int contracted = OpenDeal();
  TapThrough({"contractRow/contract", "ok"});
  ExpectSale(contracted, "contractButton");

  // Taken before the sale, which brings the diamonds to zero.
  const double moneyForDiamonds = Money() + Diamonds() * GameBalanceUtils::GetDiamondPrice();
  TapThrough({"sellDiamonds", "answers/sell"});
  EXPECT_EQ(Diamonds(), 0);
  EXPECT_DOUBLE_EQ(Money(), moneyForDiamonds);
  TapThrough({"transferButton", "mapButton", "location_desert", "positive"});
  EXPECT_EQ(SceneName(), "desert");
  TapThrough({"transferButton", "transferButton"});
  EXPECT_EQ(SceneName(), "bank");

  // With no diamonds left the first payment cannot go through. The chain buys a pack and then
  // bribes again, which leaves 300 diamonds.
  TapThrough({"bribe", "pay", "ok", "diamondsMedium", "buy", "notice_confirm", "ok", "close", "bribe", "pay"});
  EXPECT_TRUE(BankUtils::IsBribed());
  EXPECT_EQ(Diamonds(), 300);
}

TEST_F(GameLoopTest, TimedUnlocksEndByDiamondsByVideosAndByWaiting) {
  Play("early");
  WaitForAdverts(*this);
  const double diamonds = Diamonds();

  TapThrough({"mapButton", "location_mine", "ways/diamonds"});
  EXPECT_EQ(SceneName(), "mine");
  EXPECT_EQ(Diamonds(), diamonds - 1) << "half an hour left costs one diamond";

  TapThrough({"mapButton", "location_big_city"});
  const Ticks end = LocationUtils::GetUnlockEndTime(LocationType::BIG_CITY);
  for (const int videos : {1, 2}) {
    Tap("video");
    WatchVideo(*this);
    Wait(0.5);
    EXPECT_EQ(SceneName(), "map");
    // Measured from the first end time, so the second round has to show both skips added up.
    EXPECT_EQ(LocationUtils::GetUnlockEndTime(LocationType::BIG_CITY), end - videos * MapMarker::kVideoSkip);
  }
  // An hour is left, less than a video takes off.
  Tap("video");
  WatchVideo(*this);
  UntilScene("big_city");

  TapThrough({"mapButton"});
  // Half an hour away is enough for the laboratory to open by itself; the diamonds stay as the
  // mine left them.
  Away(30 * 60);
  TapThrough({"location_laboratory"});
  EXPECT_EQ(SceneName(), "laboratory");
  EXPECT_EQ(Diamonds(), diamonds - 1);
}

}  // namespace
}  // namespace Korvane::Gushmore
