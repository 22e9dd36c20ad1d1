/*
 * Plays the battle pass through its dialog: opening it enrolls the levels reached, the free and
 * VIP tracks are claimed, and the pass can be bought in a sandbox store. PlayAt prepares a saved
 * level and progress, OpenPass opens the dialog and waits, and the checks read both the widgets
 * and the stored values. The waits matter, because levels are enrolled one after another while the
 * dialog is open.
 */
#include <functional>

#include "casino/chests/chest_utils.h"
#include "core/boot/context.h"
#include "core/premium/prem_purchase_utils.h"
#include "core/wallet/counter_manager.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"
#include "events/battle_pass/battle_pass_reward_dictionary.h"
#include "events/battle_pass/battle_pass_tools.h"
#include "events/battle_pass/battle_pass_utils.h"
#include "events/holidays/holiday_utils.h"
#include "events/sand_dunes/golden_oil_utils.h"
#include "extraction/containers/home_container_utils.h"
#include "extraction/machines/machine_utils.h"
#include "extraction/upgrades/location_upgrade_utils.h"
#include "support/game_test.h"

namespace Korvane::Gushmore {
namespace {

constexpr HolidayType kEvent = HolidayType::BIG_OIL_EVENT;

class BattlePassDialogTest : public GameTest {
 protected:
  // The event is open from 10 September to 1 October, so this date makes its button available.
  BattlePassDialogTest() { options.now = DateTime{2030, 9, 14, 12}.ToTicks(); }

  void PlayAt(int level, std::int64_t progress) {
    Play("mid", "sand_dunes", [=] {
      // Marks the first launch as done, so the 50 points given on a first opening do not mix with
      // the progress set here.
      BattlePassUtils::SetFirstLaunched(kEvent);
      BattlePassUtils::SetBattlePassLevel(kEvent, level);
      BattlePassUtils::SetBattlePassProgressValue(kEvent, progress);
    });
  }

  void OpenPass(double seconds = 1) {
    Tap("battlePassButton");
    Wait(seconds);
  }

  static int Level() { return BattlePassUtils::GetBattlePassLevel(kEvent); }
  static float Scrolled() { return The<ScrollView>().GetContent()->LocalPosition().y; }
  static double Held(CounterType currency) { return Context::Wallet().GetCounterValue(currency); }
};

TEST_F(BattlePassDialogTest, TheFirstOpeningGivesTheFirstLevelOnce) {
  Play("mid", "sand_dunes");
  OpenPass(0.3);
  EXPECT_EQ(TextOf("progress/label"), "50/50");
  // The list first stands at its far end, where the normalized position is 0, and has travelled to
  // the top by the time the level is given.
  EXPECT_EQ(Scrolled(), 4919);
  EXPECT_NEAR(The<ScrollView>().NormalizedPosition().y, 0, 1e-4);
  Wait(4);
  EXPECT_EQ(Level(), 1);
  EXPECT_EQ(Scrolled(), 0);
  EXPECT_FALSE(CanTap("close"));
  EXPECT_TRUE(CanTap("level1/row/free/ready/claim"));

  Tap(Vec2{360, 1220});
  EXPECT_FALSE(HasDialog("BattlePassDialog"));
  OpenPass();
  EXPECT_TRUE(CanTap("close"));
  // Still 50 after the second opening, so the gift was not paid again.
  EXPECT_EQ(HolidayUtils::GetHolidayValueCount(kEvent), 50);
}

TEST_F(BattlePassDialogTest, LevelsAreEnrolledOneByOneAndSurviveAnEarlyClose) {
  PlayAt(0, 1'000'000);
  OpenPass(1.5);
  // The progress is enough for eight levels, but only two have been enrolled after 1.5 seconds.
  // Closing now has to keep these two and let the next opening carry on from there.
  EXPECT_EQ(Level(), 2);
  EXPECT_FALSE(CanTap("claim"));
  Back();
  Wait(1);
  EXPECT_EQ(Level(), 2);

  OpenPass(7);
  EXPECT_EQ(Level(), 8);
  EXPECT_EQ(TextOf("nextLevel"), "9");
  GoldenOilUtils::Credit(500'000);
  Wait(0.1);
  // Arrives a tenth of a second after the first credit and brings the progress to 2,500,000, so
  // the dialog has to take in a gain that comes during its own animation.
  GoldenOilUtils::Credit(1'000'000);
  Wait(1.5);
  EXPECT_EQ(Level(), 9) << "the last drop came while the bar was moving";
}

TEST_F(BattlePassDialogTest, BothTracksAreClaimedOnceAndTheVipTrackIsBoughtInTheStore) {
  UseSettings(R"({"store": "sandbox"})");
  PlayAt(2, 1'000);
  OpenPass();
  const std::int64_t chests = ChestUtils::GetChestsCount(ChestType::BRONZE);
  Tap("level1/row/free/ready/claim");
  Tap("level2/row/free/ready/claim");
  // The two free prizes together hold one bronze chest.
  EXPECT_EQ(ChestUtils::GetChestsCount(ChestType::BRONZE), chests + 1);
  EXPECT_FALSE(CanTap("claim"));

  Tap("close");
  OpenPass();
  EXPECT_EQ(Scrolled(), 250 + 360);
  // Tapping a locked VIP prize is the way to the purchase, and the notice that follows stands for
  // the store's confirmation.
  Tap("level3/row/vip/closed/locked");
  Wait(0.3);
  Tap("buyPass");
  Wait(0.3);
  Tap("notice_confirm");
  Wait(0.3);
  EXPECT_FALSE(HasDialog("UniqueRewardDialog"));
  EXPECT_FALSE(CanTap("buyVip"));

  // Scrolls back to the top, where the prizes of the first two levels are.
  Wheel({360, 800}, 20);
  Wait(0.5);
  const double money = Held(CounterType::MONEY);
  Tap("level1/row/vip/ready/claim");
  Tap("level2/row/vip/ready/claim");
  EXPECT_EQ(Held(CounterType::MONEY), money + 500);
  EXPECT_EQ(LocationUpgradeUtils::GetUpgradesCount(LocationUpgradeType::SAND_DUNES_UPGRADE_1), 2);
  EXPECT_FALSE(CanTap("claim"));
}

TEST_F(BattlePassDialogTest, TheSignPulsesUntilEverythingIsClaimed) {
  PlayAt(0, 40);
  const Ref<Image> sign = Scenes::FindNamed("passSign")->Get<Image>();
  Wait(0.3);
  EXPECT_EQ(sign->Alpha(), 0);
  // Brings the progress from 40 to 50, the threshold of the first level. The sign has to react
  // before the dialog has enrolled that level.
  GoldenOilUtils::Credit(10);
  Wait(0.3);
  EXPECT_GT(sign->Alpha(), 0);
  OpenPass(1.5);
  Tap("claim");
  Tap("close");
  Wait(0.3);
  EXPECT_EQ(sign->Alpha(), 0);
}

TEST_F(BattlePassDialogTest, TheLastLevelCompletesThePass) {
  PlayAt(20, 900'000'000);
  OpenPass(3);
  EXPECT_EQ(Level(), 21);
  EXPECT_EQ(TextOf("nextLevel"), "max");
  // After the last level there is no next threshold to show beside the progress.
  EXPECT_FALSE(Shows("/300M"));

  Tap("close");
  OpenPass();
  Tap("level21/row/free/ready/claim");
  EXPECT_TRUE(HomeContainerUtils::IsHomeContainerOwned(HomeContainerType::BIG_OIL_EVENT));
}

TEST_F(BattlePassDialogTest, TheVipTrackGivesWhatItsOfferPromises) {
  Play("early");
  const double money = Held(CounterType::MONEY);
  const double diamonds = Held(CounterType::DIAMONDS);
  const std::int64_t chests = ChestUtils::GetChestsCount(ChestType::DIAMOND);
  // Applies the VIP rewards straight from the table, without levels or a purchase, so a changed
  // row shows up in the totals below.
  for (const auto& row : BattlePassRewardDictionary::GetBattlePassRewards()) row.vipReward.ApplyRewards();
  EXPECT_EQ(Held(CounterType::MONEY) - money, 106'000'500);
  EXPECT_EQ(Held(CounterType::DIAMONDS) - diamonds, 155);
  EXPECT_EQ(ChestUtils::GetChestsCount(ChestType::DIAMOND) - chests, 4);
  EXPECT_TRUE(MachineUtils::IsMachineOwned(MachineType::BIG_OIL_EVENT));

  EXPECT_EQ(BattlePassTools::TrySetAmount(BattlePassRewardType::REWARD_ALL_BONUSES, 10), "10 min");
  EXPECT_EQ(BattlePassTools::TrySetAmount(BattlePassRewardType::REWARD_CONTRACT_EXCHANGE, 75), "Rate 75");
}

}  // namespace
}  // namespace Korvane::Gushmore
