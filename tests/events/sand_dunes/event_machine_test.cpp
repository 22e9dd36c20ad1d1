/*
 * Checks the swipe machine of the dunes: the lever, the battery charge that works it, its levels,
 * the doubling bonus, the skip, the weather and the developer panel. Most numbers follow from two
 * facts, that a charged machine makes two drops a second and that a drop is worth 10 at level 0.
 * Gold is what the player can spend and progress is what the pass counts, so several tests compare
 * the two. State needed from the start goes into the callback of PlayDunes, while time is moved by
 * playing, leaving the scene, going away or restarting.
 */
#include "core/sessions/player_state.h"
#include "core/wallet/counter_manager.h"
#include "engine/render/sprite_renderer.h"
#include "events/event_machine/swipe_charger_utils.h"
#include "events/sand_dunes/dunes_test.h"
#include "extraction/machines/machine_utils.h"
#include "support/adverts.h"

namespace Korvane::Gushmore {
namespace {

constexpr MachineType kMachine = MachineType::BIG_OIL_EVENT;

// The work time is the moment at which the charge ends, so the result falls as the clock runs.
double SecondsLeft() {
  return static_cast<double>(SwipeChargerUtils::GetWorkTime(kMachine) - Clock::UtcTicks()) / kTicksPerSecond;
}

TEST_F(DunesTest, TheLeverDropsOnceEachTimeItPassesHalfway) {
  PlayDunes();
  // The grip is read once, before anything moves, so each pull below is a distance from the
  // resting place and not from the previous pull.
  const Vec2 grip = Controls("handle").at(0).at;
  const auto pullTo = [&](float pixels) {
    return Earned([&] {
      Move(grip + Vec2{0, pixels});
      Wait(0.2);
    });
  };
  Down(grip);
  EXPECT_EQ(pullTo(70), 0);
  // Halfway lies between 70 and 80 pixels. Going on to 150 pays nothing more, and the lever has to
  // return above halfway, here to 60, before it can drop again.
  EXPECT_EQ(pullTo(80), kDrop);
  EXPECT_EQ(pullTo(150), 0);
  EXPECT_EQ(pullTo(60) + pullTo(150), kDrop);
  Up();
  Down(grip);
  // A single move from rest to 150 skips the positions between, and still has to count as one
  // pass.
  EXPECT_EQ(pullTo(150), kDrop) << "a flick";
  Up();
  Wait(1.1);
  EXPECT_EQ(Progress(), 3 * kDrop);
  EXPECT_EQ(TextOf("goldenOilCounter/label"), "30");

  EXPECT_FALSE(CanTap("upgradesButton")) << "the pass's prizes would be free there";
  EXPECT_FALSE(CanTap("developer/toggle"));
  Tap("transferButton");
  UntilScene("home");
}

TEST_F(DunesTest, AChargeWorksUntilItRunsOutAndIsNotPaidAgain) {
  PlayDunes();
  EXPECT_EQ(TextOf("goldenOilRate"), "0");
  Charge(1);
  EXPECT_NEAR(SecondsLeft(), 90, 0.1);
  EXPECT_EQ(TextOf("goldenOilRate"), "20");
  Wait(91);
  // One tap charges 90 seconds, and 90 times two drops are 180, or 1800 oil.
  EXPECT_NEAR(Gold(), 180 * kDrop, kDrop);
  EXPECT_EQ(TextOf("goldenOilRate"), "0");
  // Neither watching the idle machine nor an absence may pay the finished charge a second time.
  EXPECT_EQ(Earned([this] {
              Wait(2);
              Leave(600);
            }),
            0);
}

TEST_F(DunesTest, StepsShrinkNearTheMaximumWhichLevelsRaise) {
  PlayDunes([] { SandDunesUtils::SetMachineLevel(4); });
  Charge(19);
  // Nineteen full steps of 90 seconds make 1710, still below this level's maximum of 1800.
  EXPECT_NEAR(SecondsLeft(), 1710, 1);
  Wait(SecondsLeft() - 1650);
  Charge(1);
  // With 1650 seconds left a tap adds 30 instead of 90.
  EXPECT_NEAR(SecondsLeft(), 1680, 1.5);
  Charge(10);
  // Further taps close in on the maximum without passing it; one more level moves it from 1800 to
  // 2100.
  EXPECT_NEAR(SecondsLeft(), 1800, 1.5);
  Tap("upgradeMachineButton");
  Charge(10);
  EXPECT_NEAR(SecondsLeft(), 2100, 1.5);
}

TEST_F(DunesTest, UnwatchedWorkIsPaidOnce) {
  PlayDunes();
  Charge(10);
  SwipeChargerUtils::BreakUsingTime(kMachine);
  EXPECT_NEAR(Earned([this] { Leave(100); }), 202 * kDrop, 2 * kDrop) << "counted from the launch";
  // The 100 seconds just paid must not be credited again by a second, empty absence.
  EXPECT_LE(Earned([this] { Leave(0); }), 3 * kDrop) << "left before the next drop";
  EXPECT_NEAR(Earned([this] { Away(200); }), 402 * kDrop, 2 * kDrop);
  EXPECT_THAT(Dialogs(), testing::IsEmpty());

  const std::int64_t before = Gold();
  Restart(5000, "sand_dunes");
  UntilDialog("PassiveGoldenOilDialog");
  const std::int64_t tail = Gold() - before;
  // Ten taps charged 900 seconds, of which about 300 are spent. The remaining 600 pay 1200 drops,
  // however long the 5000 seconds of the restart are.
  EXPECT_NEAR(tail, 1200 * kDrop, 4 * kDrop);
  WaitForAdverts(*this);
  Tap("takeDouble");
  WatchVideo(*this);
  // The tail is already in the balance when the dialog opens, so doubling adds it once more.
  EXPECT_EQ(Gold(), before + 2 * tail);
  EXPECT_EQ(Progress(), Gold());
  EXPECT_FALSE(HasDialog("PassiveGoldenOilDialog"));
  EXPECT_EQ(Earned([this] { Leave(600); }), 0);
}

TEST_F(DunesTest, AClockSetBackNeitherPaysNorTakes) {
  PlayDunes();
  Charge(1);
  Wait(1);
  // A negative absence moves the clock back by 500 seconds, which must not turn into a negative
  // payment.
  EXPECT_EQ(Earned([this] { Away(-500); }), 0);
}

TEST_F(DunesTest, ComingBackInTheLastSecondLeavesTheMachineAtRest) {
  PlayDunes();
  Charge(1);
  // About 0.6 seconds of the charge are left on return, so it ends within the second waited next.
  Leave(SecondsLeft() - 0.6);
  Wait(1);
  EXPECT_FALSE(The<SwipeChargingMachineView>().GetAutoState());
}

TEST_F(DunesTest, AtHomeUnwatchedWorkIsPlainOil) {
  Play("early", "home", [] { MachineUtils::SetActiveMachine(kMachine); });
  Wait(0.1);
  Charge(1);
  const double before = Context::Wallet().GetCounterValue(CounterType::OIL);
  Restart(600);
  Wait(0.1);
  // The 90-second charge ends long before the 600 seconds do: 90 times two drops, here worth one
  // oil each, give about 180.
  EXPECT_NEAR(Context::Wallet().GetCounterValue(CounterType::OIL) - before, 181, 2);
  EXPECT_EQ(Gold(), 0);
}

TEST_F(DunesTest, LevelsAreBoughtWithGoldenOilUpToTheLast) {
  // The first level costs 508, so 507 must buy nothing and the one oil added below must be enough,
  // leaving exactly 0.
  PlayDunes([] { HolidayUtils::AppendHolidayValueCount(kEvent, 507); });
  EXPECT_EQ(TextOf("nextLevel"), "1 lvl");
  Tap("upgradeMachineButton");
  EXPECT_EQ(SandDunesUtils::GetMachineLevel(), 0);
  HolidayUtils::AppendHolidayValueCount(kEvent, 1);
  Wait(0.5);
  EXPECT_GT(Scenes::FindNamed("upgrade/sign")->Alpha(), 0);
  Tap("upgradeMachineButton");
  EXPECT_EQ(Gold(), 0);
  EXPECT_EQ(TextOf("nextLevel"), "2 lvl");
  EXPECT_EQ(Scenes::FindNamed("upgrade/sign")->Alpha(), 0);

  SandDunesUtils::SetMachineLevel(39);
  // With this much oil the price cannot be what takes the button away after the last level.
  HolidayUtils::AppendHolidayValueCount(kEvent, 100'000'000);
  Tap("upgradeMachineButton");
  EXPECT_TRUE(Shows("MAX"));
  EXPECT_FALSE(CanTap("upgradeMachineButton"));
}

TEST_F(DunesTest, TheBonusDoublesOnceAndEndsOnTime) {
  PlayDunes([] {
    SandDunesUtils::SetMachineLevel(2);
    InstallPump(0, 5 * kTicksPerHour);
    HolidayUtils::SetBigOilEventBonusX2(1);
  });
  Charge(2);
  Wait(0.3);
  EXPECT_EQ(TextOf("goldenOilRate"), "180") << "twice two drops of 40 and a pump's 10";
  // Five seconds at the doubled rate of 180 make 900, and while watched the progress is doubled as
  // well.
  EXPECT_EQ(Earned([this] { Wait(5); }), 900);
  EXPECT_EQ(Progress(), Gold());
  Leave(100);
  // Gold gets the absence twice and progress once, so the difference is one plain share: about 101
  // seconds of two drops of 40. A pump paying throughout would add 1000 and miss the tolerance.
  EXPECT_NEAR(Gold() - Progress(), 202 * 40 + 10, 80) << "an absence's progress is not doubled";

  Skip(3600);
  Frames(2);
  // After the hour both the bonus and the 180-second charge are over, and the five-hour pump is
  // left with its plain 10.
  EXPECT_EQ(TextOf("goldenOilRate"), "10");
  EXPECT_EQ(HolidayUtils::GetBigOilEventBonusX2(), 0);
  EXPECT_FALSE(Scenes::FindNamed("bonusTimer")->IsActive());
}

TEST_F(DunesTest, ASkipPaysTwoHoursWithoutTheBonus) {
  PlayDunes([] {
    InstallPump(3, kTicksPerHour);
    HolidayUtils::SetBigOilEventBonusX2(1);
  });
  EXPECT_FALSE(CanTap("skipButton"));
  PlayerState::AppendSkipExtractItems(1);
  // The machine gives 144,000 without being charged. The pump counts 2 a second for the full two
  // hours, although it has one hour left, and the running bonus doubles neither.
  EXPECT_EQ(Earned([this] { Tap("skipButton"); }), 14'400 * kDrop + 7'200 * 2);
  EXPECT_EQ(Progress(), Gold());
  Wait(0.3);
  EXPECT_EQ(TextOf("time/label"), "2:00");
  Tap("ok");
  Frames(2);
  EXPECT_EQ(TextOf("skipCount/label"), "0");
  EXPECT_FALSE(CanTap("skipButton"));
}

TEST_F(DunesTest, StormsComeAndGoAndThunderFlashesTwice) {
  PlayDunes();
  const auto sky = Scenes::FindNamed("backdrop/sky")->Get<SpriteRenderer>();
  const Color calm = sky->GetColor();
  Wait(23.5);
  const Color rainy = sky->GetColor();
  EXPECT_LT(rainy.r, calm.r);

  // Lit means brighter than the middle between the rainy and the calm sky, so small changes of
  // colour are no flash.
  const auto lit = [&] { return sky->GetColor().r > (rainy.r + calm.r) / 2; };
  WaitUntil(lit, "thunder");
  // The wait above ended on the first flash; the loop adds the changes from dark to lit, so a
  // flash lasting many frames counts once.
  int flashes = 1;
  for (int frame = 0; frame < 120; ++frame) {
    const bool wasLit = lit();
    Frames();
    if (lit() && !wasLit) ++flashes;
  }
  EXPECT_EQ(flashes, 2);

  WaitUntil([&] { return sky->GetColor() == calm; }, "the calm");
  Wait(15);
  EXPECT_EQ(sky->GetColor(), calm);
}

TEST_F(DunesTest, ADeveloperCanFillAndClearTheEvent) {
  // The flag belongs to the launch options and has to be set before the game starts.
  options.launch.developer = true;
  PlayDunes();
  Tap("developer/toggle");
  Frames();
  Tap("append_100000000");
  EXPECT_EQ(Progress(), 100'000'000);
  Tap("clear_count");
  Tap("auto_lever");
  Wait(2);
  EXPECT_EQ(Gold(), 4 * kDrop);
  // Clearing must have reset the progress too, or the 100,000,000 would still be in it.
  EXPECT_EQ(Progress(), Gold());
}

}  // namespace
}  // namespace Korvane::Gushmore
