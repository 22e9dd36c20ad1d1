/*
 * Drives the casino's ticket and token counters through static calls while the fixture's clock is
 * moved by hand. Pending tickets are counted apart from the CASINO_TICKETS balance, and
 * CollectTickets moves them from one to the other.
 */
#include "casino/wallet/casino_utils.h"
#include "support/rules_test.h"

namespace Korvane::Gushmore {
namespace {

using CasinoUtilsTest = RulesTest;

TEST_F(CasinoUtilsTest, DailyTicketsComeOnceADayAndPileUp) {
  // Starting at 23:00 lets a single hour cross midnight, so a day here means the calendar date and
  // not 24 hours.
  clock.utc = DateTime{2030, 1, 1, 23}.ToTicks();
  EXPECT_TRUE(CasinoUtils::TryGrantDailyTickets());
  CasinoUtils::InitializeTickets();
  EXPECT_FALSE(CasinoUtils::IsDailyTicketsTaken());
  EXPECT_FALSE(CasinoUtils::TryGrantDailyTickets());

  Advance(kTicksPerHour);
  EXPECT_TRUE(CasinoUtils::TryGrantDailyTickets());
  EXPECT_EQ(CasinoUtils::GetTicketsAmount(), 10);

  clock.utc = DateTime{2031, 1, 2}.ToTicks();
  EXPECT_FALSE(CasinoUtils::TryGrantDailyTickets()) << "the year is not compared";
}

TEST_F(CasinoUtilsTest, CollectingLeavesLaterTicketsAndNeverPaysTwice) {
  CasinoUtils::AppendTicketsAmount(5);
  const auto counted = CasinoUtils::GetTicketsAmount();
  CasinoUtils::AppendTicketsAmount(1);

  CasinoUtils::CollectTickets(counted);
  EXPECT_EQ(Balance(CounterType::CASINO_TICKETS), 5);
  EXPECT_EQ(CasinoUtils::GetTicketsAmount(), 1);

  // Only one ticket is left, so a claim for 5 pays 1 and the balance goes from 5 to 6.
  CasinoUtils::CollectTickets(counted);
  EXPECT_EQ(Balance(CounterType::CASINO_TICKETS), 6);
}

TEST_F(CasinoUtilsTest, AResetTakesOnlyTheTokens) {
  CasinoUtils::AppendTokensAmount(40);
  CasinoUtils::SetTicketsAmount(2);
  CasinoUtils::ClearState();
  EXPECT_EQ(Balance(CounterType::CASINO_TOKENS), 0);
  EXPECT_EQ(CasinoUtils::GetTicketsAmount(), 2);
}

}  // namespace
}  // namespace Korvane::Gushmore
