/*
 * Checks that the wallet keeps a debt in the store while showing zero outside, and that an old
 * save is converted just once.
 */
#include "support/rules_test.h"

namespace Korvane::Gushmore {
namespace {

using WalletTest = RulesTest;

TEST_F(WalletTest, AnOverdraftIsStoredButReportedAsZero) {
  Wallet().AppendCounterValue(CounterType::MONEY, 100);
  const auto& changes = Record(MessengerKeys::MONEY_CHANGED);

  // 100 - 150 is stored as -50, but the caller and listeners get 0. The reported change stays the
  // full -150.
  EXPECT_EQ(Wallet().AppendCounterValue(CounterType::MONEY, -150, 0.5F), 0);
  EXPECT_EQ(Store().GetDouble("CounterKeys.CounterPref_MONEY"), -50);
  ASSERT_EQ(changes.size(), 1U);
  EXPECT_EQ(changes[0].Get<double>(MessengerKeys::UPDATED_VALUE), 0);
  EXPECT_EQ(changes[0].Get<double>(MessengerKeys::CHANGE_VALUE), -150);
  EXPECT_EQ(changes[0].Get<float>(MessengerKeys::DELAY_VALUE), 0.5F);

  // Counts on from the stored -50, so the debt is paid off first.
  EXPECT_EQ(Wallet().AppendCounterValue(CounterType::MONEY, 100), 50);
  // The highest balance stays at 100, as 50 does not exceed it.
  EXPECT_EQ(Store().GetDouble("CounterKeys.CounterMaxPref_MONEY"), 100);
  EXPECT_THROW(Wallet().AppendCounterValue(CounterType::NONE, 1), std::out_of_range);
}

TEST_F(WalletTest, AnOldSaveIsMigratedOnce) {
  Context::ReplaceSave({{SaveTable::HashedDouble, "PlayerState.PRODUCTS", 70.0, ""},
                        {SaveTable::HashedDouble, "CounterKeys.CounterPref_MONEY", 5.0, ""}});
  EXPECT_EQ(Balance(CounterType::OIL), 70);
  // The migration moves the old products to oil and drops the old money.
  EXPECT_EQ(Balance(CounterType::MONEY), 0);

  Wallet().AppendCounterValue(CounterType::OIL, 1);
  Context::ReinitializeServices();
  // A second migration would not have kept the added 1.
  EXPECT_EQ(Balance(CounterType::OIL), 71);
}

}  // namespace
}  // namespace Korvane::Gushmore
