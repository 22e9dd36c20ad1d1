/*
 * Tests the check made before a purchase, which compares a price with rubies and diamonds
 * together: 30 + 80 covers 100, while 30 + 50 does not and opens a dialog.
 */
#include "core/boot/context.h"
#include "core/grants/purchase_utils.h"
#include "core/wallet/counter_manager.h"
#include "support/game_test.h"

namespace Korvane::Gushmore {
namespace {

class BalanceChecksTest : public GameTest {
 protected:
  BalanceChecksTest() { Play("early", "desert"); }

  static void Own(double rubies, double diamonds) {
    Context::Wallet().SetCounterValue(CounterType::RUBIES, rubies);
    Context::Wallet().SetCounterValue(CounterType::DIAMONDS, diamonds);
  }
};

TEST_F(BalanceChecksTest, RubiesAndDiamondsTogetherCoverAPriceAndTheRubiesDialogAsksForTheRest) {
  Own(30, 80);
  EXPECT_TRUE(PurchaseUtils::CheckDiamondsRubinAndShowDialogIfNeed(100, nullptr));
  Frames();
  EXPECT_FALSE(HasDialog("NoRubiesDialog"));

  Own(30, 50);
  EXPECT_FALSE(PurchaseUtils::CheckDiamondsRubinAndShowDialogIfNeed(100, nullptr));
  Wait(0.3);
  EXPECT_TRUE(HasDialog("NoRubiesDialog"));
  // The amount shown is 30 - 100 = -70, so it is reckoned from rubies alone and the 50 diamonds do
  // not reduce it.
  EXPECT_EQ(TextOf("cost/label"), "-70");
  EXPECT_EQ(Context::Wallet().GetCounterValue(CounterType::RUBIES), 30) << "a check charges nothing";
}

}  // namespace
}  // namespace Korvane::Gushmore
