/*
 * Plays the dunes event through the real screens, tapping named controls and checking saved state
 * after each stage. The first journey starts at home and earns what it needs step by step: charge,
 * absence, upgrade, pump, shop, skip, then the pass. The second one writes a finished pass into
 * the save before the scene opens, so it can concentrate on the claims. Both end in the same
 * claiming helper, whose count must be twice the level, one cell for each track.
 */
#include <string>

#include "core/premium/prem_purchase_utils.h"
#include "events/sand_dunes/dunes_test.h"
#include "extraction/machines/machine_utils.h"
#include "progression/bonuses/bonuses_utils.h"
#include "support/adverts.h"

namespace Korvane::Gushmore {
namespace {

class EventJourneyTest : public DunesTest {
 protected:
  void Press(const std::string& control, double seconds = 0.3) {
    Tap(control);
    Wait(seconds);
  }

  /// Claims what the list offers, from its top to its end, and returns how many cells that was.
  int ClaimEverything() {
    int claimed = 0;
    // The list may open anywhere, so it is first scrolled far up; the loop then moves down in
    // small steps.
    Wheel({360, 800}, 200);
    for (int step = 0; step < 60; ++step) {
      Wait(0.1);
      // Several cells can be in view at one stop, so taps go on until none is left to claim.
      for (; CanTap("claim"); ++claimed) Tap("claim");
      Wheel({360, 800}, -3);
    }
    return claimed;
  }
};

TEST_F(EventJourneyTest, APlayerGoesFromHomeToTheRewardsOfBothTracks) {
  UseSettings(R"({"store": "sandbox"})");
  Play("mid");
  Wait(0.3);
  Tap("eventButton");
  UntilScene("sand_dunes");
  Wait(0.3);

  Charge(20);
  Restart(1000);
  Wait(0.3);
  Tap("eventButton");
  UntilDialog("PassiveGoldenOilDialog");
  // The charge outlasts the 1000 seconds away, and two drops a second make 2000 drops, or 20,000
  // oil.
  EXPECT_NEAR(Gold(), 2000 * kDrop, 30 * kDrop);
  Wait(0.3);
  Back();
  Press("upgradeMachineButton");
  EXPECT_EQ(SandDunesUtils::GetMachineLevel(), 1);

  WaitUntil([this] { return CanTap("fountain"); }, "a fountain");
  for (int tap = 0; tap < 200 && CanTap("fountain"); ++tap) Press("fountain", 0.15);
  EXPECT_GT(std::stoi(TextOf("goldenOilRate")), 2 * SandDunesUtils::GetExtraction()) << "a mini pump adds to it";

  WaitForAdverts(*this);
  Press("eventShopButton");
  Tap("watch");
  WatchVideo(*this);
  Press("buyVip");
  Press("buyPass");
  Press("notice_confirm");
  Press("close");
  // Two hours at two drops a second are 14,400 drops; the pump's share makes it strictly more.
  EXPECT_GT(Earned([this] { Press("skipButton"); }), 14'400 * SandDunesUtils::GetExtraction());
  Press("ok");

  Press("battlePassButton", 7);
  const int level = BattlePassUtils::GetBattlePassLevel(kEvent);
  EXPECT_GE(level, 6);
  EXPECT_EQ(ClaimEverything(), 2 * level);
}

TEST_F(EventJourneyTest, EveryCellCanBeClaimedAndItsBonusesLastUntilHome) {
  PlayDunes([] {
    BattlePassUtils::SetFirstLaunched(kEvent);
    BattlePassUtils::SetBattlePassLevel(kEvent, BattlePassUtils::kLevelCount);
    PremPurchaseUtils::SetPurchased(PremPurchaseType::BATTLE_PASS_BIG_OIL_EVENT_VIP_REWARDS, true);
  });
  Press("battlePassButton");
  EXPECT_EQ(ClaimEverything(), 2 * BattlePassUtils::kLevelCount);
  Press("close");
  Tap("transferButton");
  UntilScene("home");
  Wait(1);
  EXPECT_TRUE(MachineUtils::IsMachineOwned(MachineType::BIG_OIL_EVENT));
  EXPECT_TRUE(BonusesUtils::IsAuto());
  EXPECT_NEAR(BonusesUtils::GetTimeLeft(Bonuses::AUTO), 600, 20);
}

}  // namespace
}  // namespace Korvane::Gushmore
