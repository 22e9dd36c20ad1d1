/*
 * Credits the wallet and reads what an on-screen counter bound to that currency shows. The save
 * must be open before a counter is loaded or credited, which the fixture's constructor sees to.
 */
#include "core/boot/context.h"
#include "core/wallet/counter_manager.h"
#include "engine/text/text.h"
#include "support/temp_folder.h"
#include "support/touch_test.h"

namespace Korvane::Gushmore {
namespace {

class CurrencyCountersTest : public TouchTest {
 protected:
  CurrencyCountersTest() { Context::OpenSave(folder / "save.db"); }

  static void Show(const std::string& currency) {
    LoadCanvas(R"(<use template="kit/counter" currency=")" + currency + R"("/>)");
  }
  // Lets the scene run before reading, so that the label has had time to catch up with the wallet.
  static std::string Shown() {
    RunFor(1.1);
    return Named<Text>("label")->GetText();
  }
  static void Credit(CounterType type, double amount) { Context::Wallet().AppendCounterValue(type, amount); }

  TempFolder folder;
};

// An overdraft leaves no debt behind: 100 - 500 shows 0, and the next 20 shows 20, not -380.
TEST_F(CurrencyCountersTest, FollowsTheChangesFromZeroAfterAnOverdraft) {
  Credit(CounterType::MONEY, 100);
  Show("MONEY");
  EXPECT_EQ(Shown(), "100");
  Credit(CounterType::MONEY, -500);
  EXPECT_EQ(Shown(), "0");
  Credit(CounterType::MONEY, 20);
  EXPECT_EQ(Shown(), "20");
}

// The 50 arrives while the label is inactive, so it can only show by a fresh read. The later 7
// must count once: 57, not 64.
TEST_F(CurrencyCountersTest, ACounterSwitchedOffAndOnReadsTheBalanceAgainAndFollowsIt) {
  Show("MONEY");
  Named("label")->SetActive(false);
  Credit(CounterType::MONEY, 50);
  Named("label")->SetActive(true);
  EXPECT_EQ(Shown(), "50");
  Credit(CounterType::MONEY, 7);
  EXPECT_EQ(Shown(), "57");
}

TEST_F(CurrencyCountersTest, DetailsCountOnlyWholeChanges) {
  Show("DETAILS");
  Credit(CounterType::DETAILS, 2.7);
  Credit(CounterType::DETAILS, 2.7);
  EXPECT_EQ(Shown(), "4");
}

}  // namespace
}  // namespace Korvane::Gushmore
