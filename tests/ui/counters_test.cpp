/*
 * Drives counting and countdown labels through a clock the tests set by hand and through simulated
 * frames, then reads back the text shown and the completions reported. A test loads a small canvas
 * with an object named label, gives it a target or an end time, lets frames pass and compares. The
 * clock and the finish action live in the fixture, so a test that runs several rounds must either
 * reset the completion count or expect its running total.
 */
#include "engine/text/text.h"
#include "support/touch_test.h"
#include "ui/counters/counter_text.h"
#include "ui/counters/double_counter_text.h"
#include "ui/timers/countdown_timer.h"
#include "ui/timers/in_game_countdown_timer.h"

namespace Korvane::Gushmore {
namespace {

class CountingTest : public TouchTest, public Tracked {
 protected:
  CountingTest() { Clock::SetSource(&clock); }
  // The source is cleared here because the clock is a member: it dies right after this body, and
  // the source would otherwise still point at it.
  ~CountingTest() override { Clock::SetSource(nullptr); }

  template <class T>
  static Ref<T> Load(const std::string& objects) {
    LoadCanvas(objects);
    return Named<T>("label");
  }
  static std::string Shown() { return Named<Text>("label")->GetText(); }

  ManualClock clock;
  int finished = 0;
  Action finish{this, [this] { ++finished; }};
};

TEST_F(CountingTest, ACountReachesAnyTargetInTimeAndReportsOnce) {
  const auto counter = Load<CounterText>(R"(<use template="kit/counter"/>)");
  counter->SetCompleteHandler(finish);
  counter->SetTargetValue(1000, true);
  RunFor(0.5);
  EXPECT_NEAR(counter->DisplayedValue(), 500, 20);

  // The rounds build on one another, so 3 is a count down from 1005. Around 1e20 neighbouring
  // doubles lie 16384 apart, which makes the last rise the smallest one that can exist there.
  const struct {
    double target, speed;
  } cases[] = {{1000, 0}, {1002.7, 0}, {1005, 1}, {3, 0}, {1e20, 0}, {1e20 + 16384, 0}};
  for (const auto& count : cases) {
    finished = 0;
    counter->SetTargetValue(count.target, true, count.speed);
    RunFor(1.1);
    EXPECT_EQ(counter->DisplayedValue(), std::floor(count.target));
    EXPECT_EQ(finished, 1) << count.target;
  }
}

TEST_F(CountingTest, SmallChangesAddUpAndADebitStopsAtZero) {
  const auto counter = Load<CounterText>(R"(<use template="kit/counter"/>)");
  double reported = 0;
  counter->SetChangeHandler({this, [&](double, double change) { reported += change; }});
  counter->SetFormatString("x{0}");
  // 0.0625 is a power of two, so 32 steps add up to exactly 2 and the checks need no tolerance. No
  // single step is large enough to change the whole number shown.
  for (int step = 0; step < 32; ++step) counter->ChangeTargetValue(0.0625, true);
  RunFor(0.1);
  EXPECT_EQ(Shown(), "x2");
  EXPECT_EQ(reported, 2);
  counter->ChangeTargetValue(-500, false);
  EXPECT_EQ(Shown(), "x0");
}

TEST_F(CountingTest, TheFractionalCounterEndsExactly) {
  const auto counter = Load<DoubleCounterText>(R"(<use template="kit/label"><DoubleCounterText/></use>)");
  counter->SetTargetValue(1.25, false);
  counter->ChangeTargetValue(-2.75, true);
  Frames(1);
  // One frame at 20 per second takes off 0.333, leaving about 0.917. The full 2.75 needs 0.1375
  // seconds, so the 0.2 below is enough to end at -1.5.
  EXPECT_NEAR(counter->DisplayedValue(), 1.25 - 20.0 / 60, 1e-4);
  RunFor(0.2);
  EXPECT_EQ(Shown(), "-1.5");
}

TEST_F(CountingTest, ACountdownChoosesItsFormatAndFinishesOnce) {
  const auto timer = Load<CountdownTimer>(R"(<use template="kit/timer"/>)");
  timer->OnCountdownFinish.Add(finish);
  // A larger unit appears only once it is exceeded: exactly a day reads 24 hours and exactly an
  // hour reads 60 minutes. Fractions are cut off, so 89.95 seconds show 01:29.
  const std::pair<double, const char*> cases[] = {
      {93600, "01:02:00:00"}, {86400, "24:00:00"}, {3601, "01:00:01"}, {3600, "60:00"}, {89.95, "01:29"}};
  for (const auto& [seconds, text] : cases) {
    timer->StartCountdown(clock.utc, Saturate(seconds * kTicksPerSecond));
    EXPECT_EQ(Shown(), text);
  }
  clock.utc += kTicksPerDay;
  Frames(3);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(Shown(), "01:29");
  // This end lies in the past, so the countdown finishes inside the call and no frame is needed.
  timer->StartCountdown(0, kTicksPerHour);
  EXPECT_EQ(finished, 2);
}

TEST_F(CountingTest, AChangeOfTheEndIsWoundThrough) {
  const auto timer = Load<CountdownTimer>(R"(<use template="kit/timer"/>)");
  timer->StartCountdown(clock.utc, 2 * kTicksPerHour);
  // Two hours less 90 minutes leave 30. The label winds towards that over several frames and
  // passes 80 minutes after 0.2 seconds.
  timer->ChangeTime(-90 * kTicksPerMinute, 20);
  RunFor(0.2);
  EXPECT_NEAR(timer->TimeInMinutes(), 80, 1);
  RunFor(0.3);
  EXPECT_EQ(Shown(), "30:00");
  timer->ChangeTime(5 * kTicksPerMinute, 1);
  Frames(1);
  EXPECT_EQ(Shown(), "35:00");
}

TEST_F(CountingTest, AFixedFormatFoldsLargerUnitsAndEndsOnZeros) {
  const auto timer = Load<CountdownTimer>(R"(<use template="kit/timer" format="Hours"/>)");
  timer->StartCountdown(clock.utc, 50 * kTicksPerHour);
  EXPECT_EQ(Shown(), "50:00:00");
  clock.utc += 3 * kTicksPerDay;
  Frames(1);
  EXPECT_EQ(Shown(), "00:00:00");
}

TEST_F(CountingTest, APlayTimeCountdownStandsStillWithTheGame) {
  const auto timer = Load<InGameCountdownTimer>(R"(<use template="kit/timer" playTime="true"/>)");
  timer->OnCountdownFinish.Add(finish);
  timer->StartCountdown(3725.5);
  Frames(1);
  EXPECT_EQ(Shown(), "01:02:05");
  timer->StartCountdown(2.5);
  Time::SetScale(0);
  // More time passes than the 2.5 seconds left, yet at scale 0 the countdown neither moves nor
  // finishes.
  RunFor(3);
  EXPECT_EQ(Shown(), "00: 02");
  Time::SetScale(1);
  RunFor(3);
  EXPECT_EQ(Shown(), "00:00");
  EXPECT_EQ(finished, 1);
}

}  // namespace
}  // namespace Korvane::Gushmore
