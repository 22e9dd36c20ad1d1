/*
 * Lets a Monkey play the game and fails on a fault in its report. An Outing chooses the saved game
 * to start from, the month and whether the monkey is hostile, always with seed 1. The tutorial
 * test lets one monkey loose at each new step of the script instead, and the last test turns the
 * clock back during the boot.
 */
#include "driver/monkey.h"

#include <ostream>

#include "engine/base/log.h"
#include "support/game_test.h"
#include "tutorial/scripted_player.h"

namespace Korvane::Gushmore {
namespace {

using testing::IsEmpty;

struct Outing {
  const char* name;
  const char* preset;
  int month = 6;
  bool hostile = false;

  friend void PrintTo(const Outing& outing, std::ostream* out) { *out << outing.name; }
};

class MonkeyTest : public GameTest, public testing::WithParamInterface<Outing> {};

TEST_P(MonkeyTest, FindsNoFault) {
  UseSettings(R"({"store": "sandbox"})");
  options.preset = GetParam().preset;
  // Only the month differs between outings: "event" starts on 14 September 2030 at 12 o'clock,
  // "mid" on 14 June.
  options.now = DateTime{2030, GetParam().month, 14, 12}.ToTicks();
  Start();
  Monkey monkey(*this, 1, GetParam().hostile);
  const MonkeyReport& report = monkey.Play(600);
  EXPECT_THAT(report.faults, IsEmpty());
  EXPECT_TRUE(report.screens.contains("home"));
}

INSTANTIATE_TEST_SUITE_P(Slow, MonkeyTest,
                         testing::Values(Outing{"fresh", ""}, Outing{"early", "early"}, Outing{"mid", "mid"},
                                         Outing{"late", "late"}, Outing{"event", "mid", 9},
                                         Outing{"spoiled_late", "late", 6, true},
                                         Outing{"spoiled_event", "mid", 9, true}),
                         testing::PrintToStringParamName());

using SlowMonkeyTutorial = ScriptedPlayer;

// The seed changes with `--gtest_shuffle`, for longer hunts.
TEST_F(SlowMonkeyTutorial, CanBeFinishedAfterAMonkeyAtEveryStep) {
  const testing::UnitTest& run = *testing::UnitTest::GetInstance();
  Monkey monkey(*this, GTEST_FLAG_GET(shuffle) ? run.random_seed() : 1);
  // Set before the game starts, so that the first step finds it in place. It borrows the local
  // monkey, so no step may come after the test's body.
  onNewStep = [&](Step) {
    monkey.Play(8);
    Wait(1);
    // The script neither scrolls the map back nor knows the way out of the event.
    const std::string scene = SceneName();
    if (scene == Game::kFirstScene || scene == "map" || scene == "sand_dunes") BootInto("home");
  };
  StartNewGame();
  PlayUntil();
  // The reports from within the steps were dropped, so the same monkey is asked for its faults
  // here.
  EXPECT_THAT(monkey.Play(0).faults, IsEmpty());
}

TEST_F(GameTest, AClockSetBackDuringTheBootDoesNotHoldItUp) {
  options.preset = "early";
  Start();
  Wait(0.5);
  Skip(-3600);
  UntilScene("home");
}

}  // namespace
}  // namespace Korvane::Gushmore
