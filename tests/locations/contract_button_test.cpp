/*
 * Follows a signed contract from sale to expiry by way of the button that shows its rate. While
 * the contract runs, a tap sells the oil on the spot; afterwards the same tap leads to the bank.
 */
#include <gmock/gmock.h>

#include "core/boot/context.h"
#include "core/grants/prize_utils.h"
#include "core/wallet/counter_manager.h"
#include "locations/contracts/contract_utils.h"
#include "support/game_test.h"

namespace Korvane::Gushmore {
namespace {

using ContractButtonTest = GameTest;

TEST_F(ContractButtonTest, SellsAllTheOilAtTheRateThatItShows) {
  Play("early", "desert", [] { ContractUtils::Sign(55); });
  Context::Wallet().SetCounterValue(CounterType::OIL, 1000);
  Context::Wallet().SetCounterValue(CounterType::MONEY, 0);
  EXPECT_EQ(TextOf("contractRate"), "55");
  Tap("contractButton");
  // The second tap finds no oil, so it must add neither money nor a second event. The 550 is 1,000
  // * 55 / 100.
  Tap("contractButton");
  EXPECT_EQ(Context::Wallet().GetCounterValue(CounterType::OIL), 0);
  EXPECT_EQ(Context::Wallet().GetCounterValue(CounterType::MONEY), 550);
  EXPECT_THAT(AnalyticsEvents(), testing::Contains("oil_quick_sell").Times(1));
  EXPECT_EQ(SceneName(), "desert");
}

TEST_F(ContractButtonTest, OnlyPlayTimeCountsAndAPrizeStartsItAfresh) {
  Play("early", "desert", [] { ContractUtils::Sign(55); });
  Wait(10);
  Away(600);
  // Of 1,200 seconds only the ten played are gone; the 600 in the background do not count.
  EXPECT_NEAR(ContractUtils::GetTimeLeft(), 1190, 2);
  Wait(10);
  Restart(3600, "desert");
  EXPECT_NEAR(ContractUtils::GetTimeLeft(), 1178, 3);

  // The prize replaces the rate and sets the time back to the full 1,200 seconds.
  PrizeUtils::ApplyPrize(PrizeType::CONTRACT_EXCHANGE, 60);
  EXPECT_EQ(TextOf("contractRate"), "60");
  LoadScene("sea");
  EXPECT_NEAR(ContractUtils::GetTimeLeft(), 1200, 1);
}

TEST_F(ContractButtonTest, LeadsToTheBankOnceTheContractHasEnded) {
  Play("early", "desert", [] {
    ContractUtils::Sign(55);
    // Cuts the contract to three seconds, so that it runs out during the wait below.
    ContractUtils::SetTimeLeft(3);
  });
  Wait(3);
  EXPECT_FALSE(ContractUtils::IsEnabled());
  EXPECT_EQ(ContractUtils::GetContractCourse(), 0);
  EXPECT_FALSE(Shows("55"));
  Tap("contractButton");
  EXPECT_EQ(SceneName(), "bank");
  EXPECT_FALSE(ContractUtils::IsEnabled());
}

}  // namespace
}  // namespace Korvane::Gushmore
