/*
 * Follows fountains and mini pumps through their life in the five slots of the dunes: the robot
 * opens a fountain, taps grow a pump on it, the pump runs until its saved end, and the slot starts
 * over. Tests with a single slot of interest keep the other four busy. The saved state is read
 * through OilFountainUtils and compared with what the scene shows, since both must survive
 * leaving, restarting and a video watched too late.
 */
#include <cmath>

#include "core/wallet/counter_manager.h"
#include "engine/render/sprite_renderer.h"
#include "events/sand_dunes/dunes_test.h"
#include "extraction/fountains/mini_pump_controller.h"
#include "extraction/machines/machine_utils.h"
#include "extraction/passive/passive_extraction_utils.h"
#include "extraction/upgrades/location_upgrade_utils.h"
#include "support/adverts.h"

namespace Korvane::Gushmore {
namespace {

bool Visible(const char* path) { return Scenes::FindNamed(path)->IsActive(); }

/// Leaves only slot 0 to the test: the others hold pumps for a day.
class OneSlotTest : public DunesTest {
 protected:
  void PlayWithPump(Ticks left) {
    PlayDunes([left] {
      InstallPump(0, left);
      for (int slot = 1; slot < 5; ++slot) InstallPump(slot, kTicksPerDay);
    });
  }

  void GrowPump() {
    WaitUntil([this] { return CanTap("slot_0/fountain"); }, "a fountain");
    // The number of taps depends on the type of the fountain, which is known once it has appeared.
    const int taps =
        OilFountainSettings::Instance().GetFountain(OilFountainUtils::GetActiveFountainType(kDunes, 0))->clickAmount;
    for (int tap = 0; tap < taps; ++tap) {
      Tap("slot_0/fountain");
      Wait(0.15);
    }
    // The last of the counted taps leaves a small pump that is not running yet; one more tap
    // starts it.
    EXPECT_FALSE(OilFountainUtils::GetActiveMiniPump(kDunes, 0));
    EXPECT_NEAR(Scenes::FindNamed("slot_0/mini_pump")->Scale().x, 0.45, 0.08);
    Tap("slot_0/fountain");
    EXPECT_TRUE(OilFountainUtils::IsMiniPumpWorking(kDunes, 0));
  }

  void OpenOffer() {
    WaitForAdverts(*this);
    Tap("slot_0/mini_pump");
    Wait(0.3);
  }

  // The moment at which the pump stops, in ticks, or 0 once it has stopped.
  static Ticks End() { return OilFountainUtils::GetActiveMiniPumpTicks(kDunes, 0); }
};

TEST_F(DunesTest, TheRobotFillsEverySlotAndFountainsOutlastARestart) {
  PlayDunes();
  Wait(5);
  EXPECT_EQ(Controls("fountain").size(), 1U);
  // One fountain stands after five seconds, and 170 seconds are enough for all five slots.
  Wait(165);
  EXPECT_EQ(Controls("fountain").size(), 5U);
  Restart(0, "sand_dunes");
  EXPECT_EQ(Controls("fountain").size(), 5U);
  // Fountains that nobody taps earn nothing.
  EXPECT_EQ(Gold(), 0);
}

TEST_F(OneSlotTest, APumpIsExtendedOnceAndItsSlotStartsAfresh) {
  PlayWithPump(kTicksPerMinute);
  const Ticks end = End();
  OpenOffer();
  Tap("increase");
  WatchVideo(*this);
  // The three hours are added to the saved end, not to the present moment, so the time spent on
  // the video costs the player nothing.
  EXPECT_EQ(End(), end + 3 * kTicksPerHour);
  EXPECT_EQ(TextOf("goldenOilRate"), "15") << "five pumps of 2.5, rounded up";
  Wait(3.5);
  EXPECT_FALSE(Visible("slot_0/offer"));
  EXPECT_FALSE(CanTap("slot_0/mini_pump"));

  int stops = 0;
  Scenes::FindNamed("slot_0/mini_pump")->Get<MiniPumpController>()->OnPumpDeactivate.Add(Action::Unowned([&stops] {
    ++stops;
  }));
  // The pump has at most one minute and three hours, so four hours end it while the day-long pumps
  // go on. The rate falls from 15 to 12, the share of one pump in five.
  Skip(4 * 3600);
  Wait(5);
  EXPECT_EQ(stops, 1);
  EXPECT_EQ(TextOf("goldenOilRate"), "12");
  EXPECT_TRUE(Visible("slot_0/liquid"));
  GrowPump();
  EXPECT_FALSE(CanTap("slot_0/mini_pump"));
  // A new pump makes its offer about three seconds after it starts, and may be extended again
  // because its slot began afresh.
  Wait(3.1);
  EXPECT_TRUE(Visible("slot_0/offer"));
  EXPECT_TRUE(CanTap("slot_0/mini_pump"));
}

TEST_F(OneSlotTest, AVideoForAPumpThatStopsLeavesTheSlotAlone) {
  PlayWithPump(kTicksPerMinute);
  OpenOffer();
  Tap("increase");
  // The pump's last minute passes while the video is on, so the reward finds no pump to extend.
  Skip(60);
  WatchVideo(*this);
  EXPECT_EQ(End(), 0);
  EXPECT_FALSE(OilFountainUtils::GetIsMiniPumpIncreasedTimeWork(kDunes, 0));
  EXPECT_TRUE(OilFountainUtils::IsActiveFountain(kDunes, 0));
  EXPECT_THAT(Dialogs(), testing::IsEmpty());
}

TEST_F(OneSlotTest, APumpThatRanOutElsewhereDoesNotStallTheRobot) {
  PlayWithPump(kTicksPerMinute);
  // The minute runs out while the scene is not loaded, and the slot must be cleared on return for
  // the robot to use it.
  Leave(120);
  EXPECT_FALSE(Visible("slot_0/liquid"));
  GrowPump();
}

TEST_F(DunesTest, PumpsPayByTheBestRobotAndLeaveNothingBehind) {
  PlayDunes([] {
    for (int slot = 0; slot < 5; ++slot) InstallPump(slot, kTicksPerHour);
    LocationUpgradeUtils::SetUpgrades(LocationUpgradeType::SAND_DUNES_UPGRADE_1, 1);
    // Upgrades 1 and 5 are owned together; the robot shows the fifth, and each pump pays 5 a
    // second.
    LocationUpgradeUtils::SetUpgrades(LocationUpgradeType::SAND_DUNES_UPGRADE_5, 1);
  });
  EXPECT_EQ(Scenes::FindNamed("robot/model")->Get<SpriteRenderer>()->GetSprite().Name(),
            "upgrades/sand_dunes_upgrade_5");
  EXPECT_EQ(Earned([this] { Wait(10); }), 10 * 5 * 5);
  const int objects = Scenes::CountObjects();
  Wait(60);
  // Sixty seconds of payments may not leave objects behind; the tolerance covers those on screen
  // at the moment of counting.
  EXPECT_NEAR(Scenes::CountObjects(), objects, 10);

  EXPECT_FALSE(Visible("station"));
  LocationUpgradeUtils::AppendUpgrades(LocationUpgradeType::SAND_DUNES_UPGRADE_4, 1);
  EXPECT_TRUE(Visible("station"));
}

TEST_F(OneSlotTest, AwayFromTheDunesAPumpPaysPlainOilUntilItIsCutShort) {
  PlayWithPump(kTicksPerMinute);
  const auto pump = Scenes::FindNamed("slot_0/mini_pump")->Get<MiniPumpController>();
  const auto oil = [] { return Context::Wallet().GetCounterValue(CounterType::OIL); };
  pump->Init(LocationType::HOME, *OilFountainSettings::Instance().GetFountain(OilFountainType::BIG), 0);
  OilFountainUtils::SetDronUpgradeMultiplicator(1.5);
  // Measuring starts between two payments, so that the four seconds hold exactly four of them.
  Wait(0.5);
  const double before = oil();
  Wait(4);
  const auto passive = static_cast<double>(PassiveExtractionUtils::GetPassiveExtraction());
  // The factor of 1.5 is applied to the machine's extraction and the fraction dropped before the
  // seconds are multiplied.
  EXPECT_EQ(oil() - before, 4 * (passive + std::trunc(1.5 * MachineUtils::GetMachineExtraction())));

  pump->Kill();
  Wait(1.1);
  EXPECT_FALSE(pump->IsWorking());
}

}  // namespace
}  // namespace Korvane::Gushmore
