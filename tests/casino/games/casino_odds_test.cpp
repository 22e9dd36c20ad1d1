/*
 * Checks what the casino's games pay and how fairly they draw. Payout table and token price are
 * compared with fixed values, while slots and roulette are spun thousands of times with the game's
 * own setup and judged by how often each outcome comes. The spins are advanced frame by frame
 * without any dialog, so they run as fast as the machine allows.
 */
#include <map>

#include "casino/betting/buy_tokens_dialog.h"
#include "casino/roulette/roulette_spin.h"
#include "casino/slots/slots_spin.h"
#include "engine/base/format.h"
#include "support/game_test.h"

namespace Korvane::Gushmore {
namespace {

// Moves the spin on in steps of one game frame until it is over, as the game would, so the outcome
// includes whatever the motion contributes. A spin that never ended would hang the test.
template <class Spin, class Setup>
Spin SpinToTheEnd(const Setup& setup) {
  Spin spin(setup);
  while (!spin.IsOver()) spin.Advance(Time::kFrameSeconds);
  return spin;
}

class CasinoOddsTest : public GameTest {
  void SetUp() override { Start(); }
};

TEST(SlotsUtilsTest, PaysByTheTableInAnyOrder) {
  using enum SlotsPrizeType;
  // The rows show that places do not matter and that prizes are not added up: two diamonds and an
  // oil pay 10, not 11. Oil pays by its number, 1, 2 or 3, while a lone diamond pays nothing.
  const std::vector<std::pair<SlotsUtils::Results, int>> cases{{{Diamond, Diamond, Diamond}, 1000},
                                                               {{Oil, Oil, Oil}, 3},
                                                               {{Music, Music, Music}, 35},
                                                               {{Diamond, Oil, Diamond}, 10},
                                                               {{Oil, Diamond, Oil}, 2},
                                                               {{Money, Money, Oil}, 1},
                                                               {{Money, Money, Music}, 0},
                                                               {{Diamond, Oil, Music}, 1},
                                                               {{Diamond, Token, Music}, 0},
                                                               {{None, None, None}, 0}};
  for (const auto& [results, multiplier] : cases) {
    EXPECT_EQ(SlotsUtils::GetMultiplier(results), multiplier) << Concat(results[0], results[1], results[2]);
  }
}

TEST(TokenPriceTest, FollowsTheLargerOfHandAndPassiveOutput) {
  EXPECT_EQ(BuyTokensDialog::GetTokenPrice(100, 100), 1'000);
  // Half a unit above 100 raises the price tenfold, so it moves in steps and 100 itself still
  // belongs to the lower one.
  EXPECT_EQ(BuyTokensDialog::GetTokenPrice(100.5, 0), 10'000);
  EXPECT_EQ(BuyTokensDialog::GetTokenPrice(5'000, 50), 100'000);
  EXPECT_EQ(BuyTokensDialog::GetTokenPrice(50, 200'000), 1'000'000);
}

TEST_F(CasinoOddsTest, SlotsReturnALittleLessThanTheyTake) {
  constexpr int kSpins = 10'000;
  const auto& setup = Data::Get<SlotsSetup>("casino/slots");
  // The jackpot is too rare to sample, so each reel's odds are measured and the table is summed over them.
  std::array<std::map<SlotsPrizeType, double>, SlotsUtils::kReels> odds;
  for (int spin = 0; spin < kSpins; ++spin) {
    const auto results = SpinToTheEnd<SlotsSpin>(setup).Results();
    // A symbol seen in 2,500 of the 10,000 spins ends at 0.25, and the shares of each reel add up
    // to 1.
    for (int reel = 0; reel < SlotsUtils::kReels; ++reel) odds.at(reel)[results.at(reel)] += 1.0 / kSpins;
  }
  double returned = 0;
  for (const auto& [first, firstOdds] : odds[0]) {
    for (const auto& [second, secondOdds] : odds[1]) {
      for (const auto& [third, thirdOdds] : odds[2]) {
        // Multiplying the three shares is right only if the reels stop independently. A triple
        // with shares of 0.1 each and a prize of 1000 would add 0.001 * 1000 = 1 to the return.
        returned += firstOdds * secondOdds * thirdOdds * SlotsUtils::GetMultiplier({first, second, third});
      }
    }
  }
  // The sum is the average number of tokens paid back for one token staked.
  EXPECT_GT(returned, 0.85);
  EXPECT_LT(returned, 0.98);
}

TEST_F(CasinoOddsTest, EveryPocketComesUpAlikeEvenWhenTheWheelStopsBeforeTheBall) {
  RouletteSetup setup = Data::Get<RouletteSetup>("casino/roulette");
  // Both durations are worked out before the loop changes the setup. The second stops the wheel
  // after four fifths of the ball's time.
  for (const float wheelSeconds : {setup.wheelSeconds, setup.ballSeconds * 0.8F}) {
    setup.wheelSeconds = wheelSeconds;
    std::array<int, 10> hits{};
    for (int spin = 0; spin < 2000; ++spin) ++hits.at(SpinToTheEnd<RouletteSpin>(setup).Result().number);
    // 2000 spins over ten pockets make 200 each. The spread is about 13, so limits of 50 to either
    // side leave room for chance but not for a favoured pocket.
    EXPECT_THAT(hits, testing::Each(testing::AllOf(testing::Gt(150), testing::Lt(250)))) << wheelSeconds;
  }
}

}  // namespace
}  // namespace Korvane::Gushmore
