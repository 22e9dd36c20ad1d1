/*
 * Plays the chest screens with taps, waits and skipped time, then checks slots, texts and
 * holdings. `PlayAndOpen` prepares the save and opens the chests dialog. The prize tests add the
 * cells on screen to the current holdings before anything is granted and compare the sum with the
 * holdings afterwards, so they need no fixed list of prizes. Where a test depends on a part being
 * among them, it picks a random seed that yields one.
 */
#include "casino/chest_list/chest_inventory_item_view.h"
#include "casino/chest_list/chests_dialog.h"
#include "casino/chests/chest_rolls.h"
#include "casino/chests/chest_utils.h"
#include "casino/prizes/prize.h"
#include "core/premium/prem_purchase_utils.h"
#include "engine/base/random.h"
#include "engine/text/text.h"
#include "support/adverts.h"
#include "support/holdings.h"
#include "support/pump_test.h"
#include "ui/buttons/scale_touch_button.h"

namespace Korvane::Gushmore {
namespace {

using enum ChestType;

class ChestsPlayTest : public PumpTest {
 protected:
  void PlayAndOpen(const std::function<void()>& prepare) {
    PlayWith(MachineType::NORMAL, prepare);
    Press("chestsButton");
  }

  // The wait lets what the tap set off play out before the next step; longer animations need a
  // larger value.
  void Press(const std::string& control, double secondsAfter = 0.3) {
    Tap(control);
    Wait(secondsAfter);
  }

  static void Fill(std::int64_t slot, ChestType grade, Ticks wait) {
    ChestUtils::SetChestSlot(grade, slot);
    // What is stored is the instant at which the chest is ready, so a wait of 0 makes it ready at
    // once.
    ChestUtils::SetChestSlotTime(Clock::UtcTicks() + wait, slot);
  }

  /// What the player will have once the cells on screen are granted.
  static Holdings Promised() {
    // Call this while the cells are shown and not yet granted; after the grant the same prizes
    // would be counted twice.
    Holdings holdings = CurrentHoldings();
    for (const auto& cell : Scenes::FindAll<Prize>()) holdings.at(cell->Type()) += static_cast<double>(cell->Amount());
    return holdings;
  }

  /// A part is the one prize that is granted through a dialog of its own.
  void OpenWithAPartInside(ChestType grade) {
    // Tries seeds until a trial roll holds exactly one part. The trial uses up random numbers, so
    // the same seed is set once more before the tap, and the real roll repeats it. The seed keeps
    // rising, so a later call does not reuse an earlier one.
    do {
      Random::Seed(++_seed);
    } while (std::ranges::count(RollChestPrizes(grade, 1), PrizeType::ConstructorPart, &RolledPrize::type) != 1);
    Random::Seed(_seed);
    Press("openChest", 2);
  }

  void DismissParts() {
    // Several parts may each bring a dialog, so this goes on until none is left.
    while (HasDialog("ItemDialog")) {
      Back();
      Wait(0.1);
    }
  }

  static double Diamonds() { return Context::Wallet().GetCounterValue(CounterType::DIAMONDS); }
  static void SetDiamonds(double count) {
    // The wallet is changed by a difference, so the wanted count is turned into one.
    Context::Wallet().AppendCounterValue(CounterType::DIAMONDS, count - Diamonds());
  }

 private:
  std::uint64_t _seed = 0;
};

TEST_F(ChestsPlayTest, AChestGoesFromThePumpToASlotToItsPrizes) {
  PlayWith(MachineType::NORMAL);
  Pump().DropChest(PrizeType::CaseSilver);
  WaitUntil([this] { return CanTap("pump_prize"); });
  Press("pump_prize", 1.5);
  Press("chestsButton");
  Press("slot1/add");
  EXPECT_FALSE(CanTap("bronze/unlock"));
  EXPECT_TRUE(CanTap("first/silver/unlock")) << "what is in stock comes first";
  for (const auto& row : Scenes::FindAll<ChestInventoryItemView>()) {
    const bool gives = row->GetButton()->Get<ScaleTouchButton>()->IsEnabled();
    EXPECT_EQ(gives, row->Type() == SILVER) << EnumName(row->Type()) << ": only a row with chests gives way";
  }
  Press("silver/unlock", 1.5);
  EXPECT_EQ(ChestUtils::GetChestsCount(SILVER), 0);
  // The three hours have just begun to run; leaving the last digit out allows for the few seconds
  // since.
  EXPECT_THAT(TextOf("slot1/timer/label"), testing::StartsWith("02:59:5"));

  Skip(3 * 3600);
  Frames(2);
  EXPECT_FALSE(CanTap("diamonds")) << "a ready chest is not charged for";
  Press("slot1/open");
  Press("openChest", 2);
  EXPECT_FALSE(CanTap("openChest"));
  EXPECT_EQ(Scenes::FindNamed("openChest/label")->Get<Text>()->GetText(), "Take") << "though the template hides it";
  EXPECT_EQ(ChestUtils::GetSlotChest(1), NONE);
  ASSERT_EQ(Scenes::FindAll<Prize>().size(), 4U);
  const Holdings promised = Promised();
  // Shows that the prizes are not granted yet, so that the equality below is the work of "take".
  EXPECT_NE(CurrentHoldings(), promised);
  Press("take");
  EXPECT_EQ(CurrentHoldings(), promised);
  EXPECT_THAT(AnalyticsEvents(), testing::IsSupersetOf({"chest_start", "chest_collect"}));
}

TEST_F(ChestsPlayTest, PrizesAreGrantedOnceHoweverTheDialogGoes) {
  PlayWith(MachineType::NORMAL);
  const std::function<void()> exits[] = {
      [this] { Tap("close"); }, [this] { Tap(Vec2{360, 1250}); },
      [this] { Back(); },       [this] { LoadScene("bank"); },
      [this] { Away(1); },      [this] { Restart(); },
  };
  for (const auto& leave : exits) {
    // The index of the way out, which tells the rounds apart in a failure message.
    SCOPED_TRACE(&leave - exits);
    Fill(1, GOLD, 0);
    Press("chestsButton");
    Press("slot1/open");
    OpenWithAPartInside(GOLD);
    const Holdings promised = Promised();
    leave();
    Wait(0.1);
    EXPECT_EQ(CurrentHoldings(), promised);
    DismissParts();
    // Some ways out may leave the dialog open although its prizes are granted. Taking them then,
    // or coming home again, must not pay a second time.
    if (CanTap("take")) Tap("take");
    LoadScene("home");
    EXPECT_EQ(CurrentHoldings(), promised);
  }
}

TEST_F(ChestsPlayTest, NextOpensDiamondChestsWhileTheyLast) {
  PlayAndOpen([] { ChestUtils::AddChests(DIAMOND, 3); });
  Press("inventoryTab");
  Press("diamond/unlock");
  OpenWithAPartInside(DIAMOND);
  // One of the three has been opened, so two are left.
  EXPECT_EQ(TextOf("stock/label"), "2");
  EXPECT_FALSE(CanTap("take"));
  const Holdings promised = Promised();
  Press("next", 2);
  EXPECT_EQ(CurrentHoldings(), promised);
  ASSERT_TRUE(HasDialog("ItemDialog"));
  EXPECT_EQ(ChestUtils::GetChestsCount(DIAMOND), 2) << "the next one is taken only when it is rolled";
  // The part's dialog holds the next chest back; once it is gone, that chest opens without another
  // tap and the stock falls to 1.
  DismissParts();
  Wait(3);
  EXPECT_EQ(ChestUtils::GetChestsCount(DIAMOND), 1);

  Press("next");
  DismissParts();
  Wait(3);
  EXPECT_FALSE(CanTap("next"));
  Press("take");
  DismissParts();
  EXPECT_EQ(TextOf("diamond/unlock/face/label"), "Buy");
  Press("diamond/unlock");
  EXPECT_TRUE(CanTap("chestsMini")) << "the shop is on its chests page";
}

TEST_F(ChestsPlayTest, VideosAndDiamondsShortenTheWait) {
  // The extra minute keeps the wait above ten hours while the dialog opens, so that the price
  // still reads 180.
  PlayAndOpen([] { Fill(1, GOLD, 10 * kTicksPerHour + kTicksPerMinute); });
  const Ticks ready = ChestUtils::GetChestSlotTime(1);
  EXPECT_EQ(TextOf("diamonds/face/label"), "180");
  WaitForAdverts(*this);
  Tap("slot1/video");
  WatchVideo(*this);
  // Compares the stored instant, not the time left, so the seconds spent on the video do not
  // matter.
  EXPECT_EQ(ChestUtils::GetChestSlotTime(1), ready - 15 * kTicksPerMinute);

  Press("slot1/open");
  EXPECT_FALSE(CanTap("openChest"));
  Tap("video");
  WatchVideo(*this);
  EXPECT_EQ(ChestUtils::GetChestSlotTime(1), ready - 30 * kTicksPerMinute);
  EXPECT_THAT(Dialogs(), testing::IsEmpty());

  Press("chestsButton");
  const double price = std::stod(TextOf("diamonds/face/label"));
  // One diamond short must be refused; the exact price, set below, must be accepted and leave 0.
  SetDiamonds(price - 1);
  Press("slot1/diamonds");
  EXPECT_TRUE(HasDialog("NoDiamondsDialog"));
  Back();
  SetDiamonds(price);
  Wait(0.1);
  Press("slot1/diamonds");
  EXPECT_EQ(Diamonds(), 0);
  EXPECT_EQ(TextOf("slot1/ready/label"), "Open");
}

TEST_F(ChestsPlayTest, TheFourthSlotIsForVips) {
  PlayAndOpen([] {
    ChestUtils::AddChests(BRONZE, 2);
    // Fills the three ordinary slots, so that a chest from the inventory has nowhere to go without
    // the VIP.
    for (const int slot : {1, 2, 3}) Fill(slot, SILVER, kTicksPerHour);
  });
  Press("inventoryTab");
  Press("bronze/unlock");
  EXPECT_EQ(ChestUtils::GetChestsCount(BRONZE), 2);
  EXPECT_FALSE(The<ChestsDialog>().Note()->IsActive()) << "a full row of slots says nothing";
  Press("slotsTab");
  Drag({200, 900}, {200, 600}, 0.3);
  Wait(1);
  EXPECT_TRUE(CanTap("slot4/add")) << "beside its VIP button, a slot for VIPs leads to the inventory too";
  Press("slot4/vip");
  EXPECT_TRUE(HasDialog("PremShopKitDialog"));
  Back();
  Wait(0.3);
  Press("inventoryTab");
  // Bought while the dialog is open: the fourth slot has to work without opening it again.
  PremPurchaseUtils::SetPurchased(PremPurchaseType::VIP, true);
  Press("bronze/unlock", 1.5);
  EXPECT_EQ(ChestUtils::GetSlotChest(4), BRONZE);
  EXPECT_TRUE(CanTap("slot4/diamonds"));
}

TEST_F(ChestsPlayTest, TheAdvertChestWaitsBetweenVideosAndIsNeverLost) {
  PlayAndOpen([] {});
  WaitForAdverts(*this);
  Tap("advertChest/open");
  WatchVideo(*this);
  Wait(0.3);
  // Leaves the game between the video and the opening, where a chest already earned could get
  // lost.
  Away(1);
  Press("openChest");
  Press("take");
  DismissParts();
  EXPECT_EQ(ChestUtils::GetChestsCount(SILVER), 0);
  EXPECT_FALSE(CanTap("advertChest/open"));

  // Four hours end the wait between two adverts.
  Skip(4 * 3600);
  Frames(2);
  Tap("advertChest/open");
  WatchVideo(*this);
  Wait(0.3);
  Press("close");
  EXPECT_EQ(ChestUtils::GetChestsCount(SILVER), 1) << "left unopened, it is kept";
}

TEST_F(ChestsPlayTest, TheVipSlotIsNotOfferedInChina) {
  // Has to be set before the game starts, which `PlayAndOpen` does.
  options.launch.language = "zh";
  PlayAndOpen([] {});
  Drag({200, 900}, {200, 600}, 0.3);
  Wait(1);
  // The third slot is in reach after the same drag as in the VIP test, so the fourth is not just
  // out of view.
  EXPECT_TRUE(CanTap("slot3/add"));
  EXPECT_FALSE(CanTap("slot4/vip"));
}

}  // namespace
}  // namespace Korvane::Gushmore
