/*
 * Plays the home scene through its dialogs: the progress reset, which leaves by the loading scene
 * and comes back, and the pro pass offered to old players. Results are read from the game's state
 * rather than from the screen alone.
 */
#include "core/boot/context.h"
#include "core/premium/prem_purchase_utils.h"
#include "core/reset/progress_reset_utils.h"
#include "core/wallet/counter_manager.h"
#include "locations/table/location_utils.h"
#include "support/game_test.h"
#include "ui/dialogs/oil_dialogs_container.h"

namespace Korvane::Gushmore {
namespace {

class HomeOffersTest : public GameTest {
 protected:
  // The money and the open location are set while the game is being prepared, so the home scene
  // starts with them and a reset has something to take away.
  void PlayWith(double money) {
    Play("early", "home", [money] {
      LocationUtils::SetOpened(LocationType::WAR, true);
      Context::Wallet().SetCounterValue(CounterType::MONEY, money);
    });
  }

  void OpenResetDialog() {
    Tap("reset");
    Wait(0.3);
  }
};

// Declining must cost nothing, so it is tried first. The restart after the accepted reset reads
// everything again from the save, which shows that the multiplier of 2 and the losses were stored.
// With the money gone, the reset is no longer on offer.
TEST_F(HomeOffersTest, AResetGoesThroughTheLoadingScreenAndLasts) {
  PlayWith(20'000'001);
  OpenResetDialog();
  EXPECT_EQ(TextOf("current") + TextOf("next"), "x1x2");
  Tap("no");
  EXPECT_EQ(ProgressResetUtils::GetRestarts(), 0);

  OpenResetDialog();
  Tap("yes");
  UntilScene("loading");
  UntilScene("home");
  Restart();
  EXPECT_EQ(ProgressResetUtils::GetCurrentMultiplier(), 2);
  EXPECT_EQ(Context::Wallet().GetCounterValue(CounterType::MONEY), 0);
  EXPECT_FALSE(LocationUtils::IsOpened(LocationType::WAR));
  EXPECT_FALSE(CanTap("reset"));
}

// Uses a late save and lets it earn before the reset. The wait afterwards gives any earner that
// outlived the scene change time to pay, which would lift oil or money above 0.
TEST_F(HomeOffersTest, NothingKeepsEarningAfterAReset) {
  Play("late", "home", [] { Context::Wallet().SetCounterValue(CounterType::MONEY, 1e12); });
  Wait(2);
  OpenResetDialog();
  Tap("yes");
  UntilScene("loading");
  UntilScene("home");
  Wait(3);
  EXPECT_EQ(Context::Wallet().GetCounterValue(CounterType::OIL), 0);
  EXPECT_EQ(Context::Wallet().GetCounterValue(CounterType::MONEY), 0);
}

// Taking the pass must grant the kit, record in the save that it was taken, and close the dialog.
TEST_F(HomeOffersTest, AnOldPlayerTakesTheProPass) {
  PlayWith(0);
  Gushmore::Dialogs().ShowProPassOldUsers();
  Wait(0.3);
  Tap("take");
  EXPECT_TRUE(PremPurchaseUtils::IsPurchased(PremPurchaseType::PRO_KIT));
  EXPECT_EQ(Context::DataHelper().GetLong("PRO_PASS_COMPENSATION_CHECKED_TAKEN"), 1);
  EXPECT_FALSE(HasDialog("ProPassOldUsers"));
}

}  // namespace
}  // namespace Korvane::Gushmore
