/*
 * Plays through the upgrade list as a player does: open it, tap a row, confirm or leave, then
 * check counts, balances, dialogs and reported events. Play starts a preset, and an optional
 * callback adjusts the saved state for the case. Taps go through the interface, while the helpers
 * read the wallet and the counts behind it, so a label and the state it shows are checked
 * separately. A price the player cannot meet leads to a second dialog, and the purchase then
 * happens only after ok is tapped.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "core/boot/context.h"
#include "core/grants/game_balance_utils.h"
#include "core/wallet/counter_manager.h"
#include "engine/text/localization.h"
#include "engine/widgets/button.h"
#include "extraction/upgrades/location_upgrade_utils.h"
#include "extraction/upgrades/machine_upgrade_utils.h"
#include "extraction/upgrades/upgrade_info_setup.h"
#include "extraction/upgrades_dialog/location_upgrade_item_view.h"
#include "extraction/upgrades_dialog/upgrade_purchase.h"
#include "extraction/upgrades_dialog/upgrades_list_dialog.h"
#include "locations/table/location_info_setup.h"
#include "locations/table/locations_container.h"
#include "support/game_test.h"

namespace Korvane::Gushmore {
namespace {

using enum CounterType;
using Upgrade = LocationUpgradeType;

double Balance(CounterType type) { return Context::Wallet().GetCounterValue(type); }
std::int64_t Count(Upgrade type) { return LocationUpgradeUtils::GetUpgradesCount(type); }

class UpgradesDialogTest : public GameTest {
 protected:
  // The wait lets the list finish opening before a test taps a row in it.
  void Open(const std::string& button = "upgradesButton") {
    Tap(button);
    Wait(0.3);
  }

  /// The third row for sale at sea costs 100 rubies.
  void TapRubyRowWith(double rubies, double diamonds) {
    Play("mid", "sea", [=] {
      Context::Wallet().SetCounterValue(RUBIES, rubies);
      Context::Wallet().SetCounterValue(DIAMONDS, diamonds);
    });
    Open();
    // Indexes count from zero, and rows already bought have no place among the first ones, so 2 is
    // the third row.
    Tap("buy", 2);
    Wait(0.3);
  }

  int IndexOf(Upgrade type) { return The<UpgradesListDialog>().GetUpgradeIndex(&LocationUpgradesContainer::Get(type)); }
  auto Sent(const std::string& event) const { return std::ranges::count(AnalyticsEvents(), event); }
};

TEST_F(UpgradesDialogTest, MoneyBuysAPumpUpgradeAndClosingRenewsTheLowestPrice) {
  Play("early");
  Open("pumpButton");
  EXPECT_TRUE(Shows("Pump upgrades"));
  Tap("buy");
  // The preset starts with one worker and 100 money. The second worker costs 20, which leaves 80,
  // and the button then shows 150 for the third.
  EXPECT_EQ(MachineUpgradeUtils::GetUpgradesCount(MachineUpgradeType::PUMP_WORKER), 2);
  EXPECT_EQ(Balance(MONEY), 80);
  EXPECT_EQ(TextOf("level/label"), "Level 2");
  EXPECT_TRUE(Shows("150"));
  EXPECT_EQ(Sent("pump_upgrade"), 1);
  EXPECT_EQ(std::ranges::count(Sounds(), "buy"), 1);

  Tap("close");
  Frames(2);
  // The lowest price is a saved value that is renewed when the list closes, so it is read after
  // closing and two more frames.
  EXPECT_EQ(MachineUpgradeUtils::GetMinUpgradePrice(), 150);
}

TEST_F(UpgradesDialogTest, TheBarrelUnlocksTheOtherRowsAndAppearsWhenTheListCloses) {
  Play("early", "home", [] { LocationUpgradeUtils::SetUpgrades(Upgrade::BARREL_BARREL, 0); });
  EXPECT_FALSE(CanTap("home_barrel"));
  Open();
  EXPECT_TRUE(Shows("Locked"));
  const auto& row = The<LocationUpgradeItemView>();
  // Measures the button's offset from its row, because the tutorial places its arrow by that
  // distance. Moving the button in the layout means changing both.
  const Vec2 toButton = row.GetButton().GetObject()->Position() - row.GetObject()->Position();
  EXPECT_NEAR(toButton.x, -0.5, 0.05) << "the tutorial's arrow would miss the button";
  EXPECT_NEAR(toButton.y, -1.6, 0.05);

  Tap("buy");
  EXPECT_EQ(Balance(MONEY), 95);
  // The bought barrel moves from the top to index 12, behind the rows still on sale.
  EXPECT_EQ(IndexOf(Upgrade::BARREL_BARREL), 12);
  EXPECT_FALSE(Shows("Locked"));
  EXPECT_EQ(Sent("barrel_upgrade"), 1);

  Back();
  // The barrel in the scene fades in once the list is closed, and it takes taps after that.
  Wait(1.1);
  EXPECT_TRUE(CanTap("home_barrel"));
}

TEST_F(UpgradesDialogTest, BoughtRowsGoLastInTheOrderOfThePasses) {
  Play("early", "desert", [] {
    // The counts are set in the order pump, barrel, tower, but the rows end up as pump, tower,
    // barrel at 7, 8 and 9. The order of buying therefore has no influence.
    for (const Upgrade type : {Upgrade::DESERT_OILPUMP, Upgrade::DESERT_BARREL, Upgrade::DESERT_TOWER})
      LocationUpgradeUtils::SetUpgrades(type, 1);
  });
  Open();
  EXPECT_EQ(IndexOf(Upgrade::DESERT_ECOLOGY), 0);
  EXPECT_EQ(IndexOf(Upgrade::DESERT_OILPUMP), 7);
  EXPECT_EQ(IndexOf(Upgrade::DESERT_TOWER), 8);
  EXPECT_EQ(IndexOf(Upgrade::DESERT_BARREL), 9);
}

TEST_F(UpgradesDialogTest, EnoughRubiesBuyAtOnceAndThePassiveLabelFollows) {
  TapRubyRowWith(120, 80);
  EXPECT_EQ(Count(Upgrade::SEA_NANOTECHNOLOGY), 1);
  // The price of 100 rubies is taken from 120, and the diamonds stay untouched because nothing was
  // missing.
  EXPECT_EQ(Balance(RUBIES), 20);
  EXPECT_EQ(Balance(DIAMONDS), 80);
  EXPECT_EQ(Sent("location_upgrade"), 1);
  Tap("close");
  EXPECT_EQ(TextOf("passive_income/label"), "940 per second");
  LoadScene("home");
  EXPECT_FALSE(Shows("per second"));
}

TEST_F(UpgradesDialogTest, DiamondsMakeUpForMissingRubies) {
  TapRubyRowWith(30, 80);
  EXPECT_EQ(Count(Upgrade::SEA_NANOTECHNOLOGY), 0);
  Tap("ok");
  EXPECT_EQ(Count(Upgrade::SEA_NANOTECHNOLOGY), 1);
  EXPECT_EQ(Balance(RUBIES), 0);
  // Of 100 rubies 70 are missing and each is replaced by one diamond, so 80 - 70 leaves 10.
  // Nothing is bought or charged before ok is tapped.
  EXPECT_EQ(Balance(DIAMONDS), 10);
}

TEST_F(UpgradesDialogTest, DiamondsThatArriveDuringTheShortfallStillBuyTheUpgrade) {
  TapRubyRowWith(30, 10);
  // The balance changes while the shortfall dialog is open. What counts is the balance when ok is
  // tapped: 75 covers the missing 70 and leaves 5.
  Context::Wallet().SetCounterValue(DIAMONDS, 75);
  Tap("ok");
  EXPECT_EQ(Count(Upgrade::SEA_NANOTECHNOLOGY), 1);
  EXPECT_EQ(Balance(RUBIES), 0);
  EXPECT_EQ(Balance(DIAMONDS), 5);
}

TEST_F(UpgradesDialogTest, TooFewOfBothBuyNothing) {
  TapRubyRowWith(30, 10);
  Tap("ok");
  EXPECT_TRUE(HasDialog("NoDiamondsDialog"));
  EXPECT_EQ(Count(Upgrade::SEA_NANOTECHNOLOGY), 0);
  // The sum of both balances is still 30 + 10, so neither currency was taken in part.
  EXPECT_EQ(Balance(RUBIES) + Balance(DIAMONDS), 40);
}

TEST_F(UpgradesDialogTest, AMoneyShortfallChargesOnceOrLeadsToTheShop) {
  Play("early");
  Open();
  Tap("buy");
  Wait(0.3);
  EXPECT_EQ(Count(Upgrade::BARREL_PETROL), 0);
  // Read before the purchase, so that the sum below uses the price in force when the diamonds are
  // charged.
  const double diamondPrice = GameBalanceUtils::GetDiamondPrice();
  Tap("ok");
  EXPECT_EQ(Count(Upgrade::BARREL_PETROL), 1);
  // Money spent plus the worth of the diamonds spent must equal the price of 270, from a start of
  // 100 money and 20 diamonds. The tolerance of 1 leaves room for rounding.
  EXPECT_NEAR(100 - Balance(MONEY) + (20 - Balance(DIAMONDS)) * diamondPrice, 270, 1);
  EXPECT_TRUE(Shows("Level 1"));

  // With no diamonds left the dialog offers the shop, and going there must also close the upgrade
  // list.
  Context::Wallet().SetCounterValue(DIAMONDS, 0);
  Tap("buy", 3);
  Wait(0.3);
  Tap("shop");
  EXPECT_FALSE(HasDialog("UpgradesListDialog"));
}

TEST_F(UpgradesDialogTest, EveryRowOfEveryListFitsInBothLanguages) {
  Play("early");
  for (const std::string language : {"en", "ru"}) {
    Localization::SetLanguage(language);
    for (const Location& location : LocationsContainer::GetAll()) {
      if (location.upgrades.empty()) continue;
      std::vector<UpgradeRow> rows;
      for (const Upgrade type : location.upgrades) rows.emplace_back(&LocationUpgradesContainer::Get(type));
      const auto dialog =
          The<OilDialogsContainer>().ShowUpgradesListDialog(rows, {location.type}, UpgradeType::LOCATION);
      Frames(2);
      // Steps of two rows reach every row only while at least two fit into view at once. The frame
      // after each scroll lets the new rows be laid out before their texts are measured.
      for (int position = 0; position < dialog->GetItemsCount(); position += 2) {
        The<RecycleListView>().ScrollTo(position);
        Frames();
        EXPECT_EQ(OverflowingTexts(), std::vector<std::string>());
      }
      dialog->Hide();
    }
  }
}

TEST_F(UpgradesDialogTest, ATapOnALockedRowIsReportedAndBuysNothing) {
  Play("early", "home", [] {
    LocationUpgradeUtils::SetUpgrades(Upgrade::BARREL_BARREL, 0);
    // The balance is well above the 270 that BARREL_PETROL costs, so only the lock can stop this
    // purchase.
    Context::Wallet().SetCounterValue(MONEY, 1000);
  });
  Open();
  Tap("buy", 1);
  // The event follows the tap and not the purchase, as the count and the balance below stay the
  // same.
  EXPECT_EQ(Sent("barrel_upgrade"), 1);
  EXPECT_EQ(Count(Upgrade::BARREL_PETROL), 0);
  EXPECT_EQ(Balance(MONEY), 1000);
  Tap("buy", 2);
  EXPECT_EQ(Dialogs(), std::vector<std::string>{"UpgradesListDialog"}) << "no shortfall for what cannot be bought";
}

TEST_F(UpgradesDialogTest, ADiamondPriceIsPaidInFullOrNotAtAll) {
  Play("early");
  // This is a copy, so changing its price type leaves the shared table as it is for other tests.
  LocationUpgrade upgrade = LocationUpgradesContainer::Get(Upgrade::ISLAND_HOME_AREA);
  upgrade.priceType = PriceType::DIAMONDS;
  Context::Wallet().SetCounterValue(DIAMONDS, 4);
  UpgradePurchase::Buy(upgrade, nullptr, nullptr);
  EXPECT_TRUE(HasDialog("NoDiamondsDialog"));
  EXPECT_EQ(Count(upgrade.type), 0);

  Context::Wallet().SetCounterValue(DIAMONDS, 6);
  UpgradePurchase::Buy(upgrade, nullptr, nullptr);
  EXPECT_EQ(Count(upgrade.type), 1);
  // The price is 5: with 4 diamonds nothing is bought, and with 6 one is left. Both callbacks are
  // null, so Buy has to work without them.
  EXPECT_EQ(Balance(DIAMONDS), 1);
}

TEST_F(UpgradesDialogTest, ARowWithoutADescriptionShowsTheBigIcon) {
  Play("early");
  Open();
  auto& row = The<LocationUpgradeItemView>();
  const auto shown = [&row](const char* part) { return row.GetObject()->Find(part)->IsActive(); };
  EXPECT_FALSE(shown("big_icon"));
  UpgradeInfoSetup info = UpgradeInfoSetup::Of(row.GetUpgrade().type);
  info.descriptionKey.clear();
  // The row is filled again with an edited copy of its own info, so the empty description is the
  // only difference from what it showed before.
  row.ShowInfo(info);
  EXPECT_TRUE(shown("big_icon"));
  EXPECT_FALSE(shown("card/icon") || shown("description"));
}

}  // namespace
}  // namespace Korvane::Gushmore
