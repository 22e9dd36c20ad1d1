/*
 * Tests what happens when a price exceeds what the player holds and diamonds must make up the
 * rest, or fail to. The fixture writes balances straight into the wallet, and its two actions do
 * nothing but count. A test therefore reads the outcome from the balances, the counters and the
 * list of open dialogs. The counters are not cleared within a test, so an expected count is the
 * total up to that step.
 */
#include "core/boot/context.h"
#include "core/extensions/game_extension_utils.h"
#include "core/grants/game_balance_utils.h"
#include "core/grants/purchase_utils.h"
#include "core/wallet/counter_manager.h"
#include "support/game_test.h"
#include "ui/dialogs/oil_dialogs_container.h"
#include "ui/shortfalls/alternative_choose.h"

namespace Korvane::Gushmore {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ShortfallsTest : public GameTest, public Tracked {
 protected:
  ShortfallsTest() { Play("early", "desert"); }

  static double Balance(CounterType type) { return Context::Wallet().GetCounterValue(type); }
  static void Own(double money, double diamonds) {
    Context::Wallet().SetCounterValue(CounterType::MONEY, money);
    Context::Wallet().SetCounterValue(CounterType::DIAMONDS, diamonds);
  }
  static void SetShop(GameExtensionState state) {
    Context::Features().SetStateForGameExtension(GameExtensionType::EXTENSION_PREM_SHOP, state);
  }
  void AskForMoney(double price) {
    EXPECT_FALSE(PurchaseUtils::CheckMoneyAndShowDialogIfNeed(price, buy, decline));
    Wait(0.3);
  }

  int bought = 0;
  int declined = 0;
  Action buy{this, [this] { ++bought; }};
  Action decline{this, [this] { ++declined; }};
};

TEST_F(ShortfallsTest, DiamondsMakeUpMissingMoneyAndTheChangeIsKept) {
  // Money in diamonds' worth.
  const struct {
    // In the first row 1.5 diamonds' worth is missing, so two whole diamonds go and 0.5 comes back
    // as money. The last row is short by exactly three, so there is no change.
    double price, money;
    int diamonds;
    double moneyAfter;
  } cases[] = {{3.5, 2, 2, 0.5}, {3.25, 0, 4, 0.75}, {5, 2, 3, 0}};
  const double worth = GameBalanceUtils::GetDiamondPrice();
  for (const auto& sale : cases) {
    Own(sale.money * worth, sale.diamonds);
    AskForMoney(sale.price * worth);
    EXPECT_EQ(TextOf("cost/label"), Concat(-sale.diamonds));
    Tap("ok");
    EXPECT_EQ(Balance(CounterType::DIAMONDS), 0);
    EXPECT_EQ(Balance(CounterType::MONEY), sale.moneyAfter * worth);
    EXPECT_THAT(Dialogs(), IsEmpty());
  }
  EXPECT_EQ(bought, 3);
}

TEST_F(ShortfallsTest, ClosingChargesNothingAndWithoutDiamondsOnlyTheShopIsOffered) {
  Own(0, 5);
  AskForMoney(100);
  Back();
  EXPECT_EQ(Balance(CounterType::DIAMONDS), 5);

  SetShop(GameExtensionState::CLOSED);
  // The five diamonds are still held, but they come nowhere near this price, so the purchase
  // itself must not be on offer.
  AskForMoney(1e30);
  EXPECT_FALSE(CanTap("ok"));
  EXPECT_FALSE(CanTap("shop"));
  Tap("close");
  EXPECT_EQ(declined, 0);

  SetShop(GameExtensionState::OPEN);
  AskForMoney(1e30);
  Tap("shop");
  EXPECT_FALSE(HasDialog("NoMoneyDialog"));
  // Leaving for the shop counts as declining, while closing the dialog above did not.
  EXPECT_EQ(declined, 1);
  EXPECT_EQ(bought, 0);
}

TEST_F(ShortfallsTest, ScarceCurrenciesAreToppedUpOnlyWhenTheDiamondsSuffice) {
  // Twelve rubies use up all twelve diamonds, so this is the smallest balance that still pays.
  Own(0, 12);
  The<OilDialogsContainer>().ShowNoRubiesDialog(12, buy);
  Wait(0.3);
  Tap("ok");
  EXPECT_EQ(Balance(CounterType::DIAMONDS), 0);
  EXPECT_EQ(bought, 1);

  Own(0, 5);
  The<OilDialogsContainer>().ShowOneButtonDialog("exit", "exit_message");
  The<OilDialogsContainer>().ShowNoChipsDialog(100, buy, decline);
  Wait(0.3);
  Tap("ok");
  // Five diamonds cannot cover the chips, so accepting leads to NoDiamondsDialog, with another
  // dialog still open beneath it. The next tap has to clear both and charge nothing.
  EXPECT_THAT(Dialogs(), ElementsAre("ThreeButtonDialog", "NoDiamondsDialog"));
  Wait(0.3);
  Tap("ok");
  EXPECT_FALSE(HasDialog("ThreeButtonDialog") || HasDialog("NoDiamondsDialog"));
  EXPECT_EQ(Balance(CounterType::DIAMONDS), 5);
  EXPECT_EQ(bought, 1);
}

TEST_F(ShortfallsTest, TheAlternativeStaysOpenUntilItIsPaid) {
  // One diamond too few: the price is seven, as the empty balance after the second attempt shows.
  Own(0, 6);
  The<OilDialogsContainer>().Open<AlternativeChoose>("dialogs/alternative_choose")->Setup(decline, buy);
  Wait(0.3);
  Tap("pay");
  EXPECT_THAT(Dialogs(), ElementsAre("AlternativeChoose", "NoDiamondsDialog"));
  Back();
  Own(0, 7);
  Tap("pay");
  EXPECT_THAT(Dialogs(), IsEmpty());
  EXPECT_EQ(Balance(CounterType::DIAMONDS), 0);
  EXPECT_EQ(bought, 1);
}

}  // namespace
}  // namespace Korvane::Gushmore
