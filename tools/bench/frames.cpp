/*
 * Measures frame times in a few heavy scenes and prints them against their limits. One stage
 * serves the workloads in turn: each is entered, given time to settle, then run frame by frame
 * with an optional finger movement. Every frame yields a sample of the logic alone, of the whole
 * frame, of all threads' processor time and of a bare drawing loop for comparison.
 */
#include <functional>
#include <iostream>
#include <vector>

#include "bench/measuring.h"
#include "bench/sections.h"
#include "bench/stage.h"
#include "engine/input/input.h"
#include "locations/city/city_balance.h"
#include "progression/bonuses/bonuses_utils.h"

namespace Korvane::Gushmore {
namespace {

constexpr int kWarmUpFrames = 120;
constexpr int kFrames = 600;

/// A scene, and what the finger does in each of its frames.
struct Workload {
  GalleryEntry entry;
  std::function<void(int frame)> touch = [](int) {};
};

void StartEveryBonus() {
  for (const Bonuses bonus : {Bonuses::AUTO, Bonuses::DRONE, Bonuses::MEGAPUMP}) BonusesUtils::SetTimeLeft(bonus, 120);
}

void FinishTheCity() {
  using enum CityUpgradeType;
  for (const auto type : {City, Boat, Farm}) CityBalance::SetSavedLevel(type, 100);
}

void OpenTasks(Driver& driver) { driver.Tap("tasksButton"); }

/// Two flings a second: three down the list, then three back.
void Fling(int frame) {
  // Counted in frames: the finger moves during the first steps of a period and is off the screen
  // for the rest, so the list can run on.
  constexpr int kPeriod = 30;
  constexpr int kMoves = 5;
  const int step = frame % kPeriod;
  // Frames 0 to 89 give -1 and frames 90 to 179 give 1, which is three periods each way.
  const float direction = frame / (3 * kPeriod) % 2 == 0 ? -1 : 1;
  // The distance grows by 50 pixels a step, so the last move, at step 5, is 250 pixels from the
  // centre.
  const Vec2 pixel = Stage::kSize / 2 + Vec2{0, direction * 50 * static_cast<float>(step)};
  if (step == 0) Input::PointerDown(0, pixel);
  if (step > 0 && step <= kMoves) Input::PointerMove(0, pixel);
  if (step == kMoves) Input::PointerUp(0);
}

void Measure(Stage& stage, const Workload& workload) {
  stage.Enter(workload.entry);
  stage.Wait(2);
  if (workload.entry.open) workload.entry.open(stage);
  stage.Wait(1);
  std::vector<double> logic;
  std::vector<double> whole;
  std::vector<double> bare;
  std::vector<double> allThreads;
  for (int frame = 0; frame < kWarmUpFrames + kFrames; ++frame) {
    // Drops the warm-up samples, so exactly kFrames of each kind remain for the medians and
    // percentiles.
    if (frame == kWarmUpFrames) logic = whole = bare = allThreads = {};
    workload.touch(frame);
    // The touch has already been handed over and is not part of the times. All three clocks start
    // before the frame's logic.
    const Stopwatch wall;
    const Stopwatch process(Stopwatch::Kind::ProcessProcessor);
    const Stopwatch thread(Stopwatch::Kind::ThreadProcessor);
    stage.Frames();
    stage.BuildFrame();
    // Taken before pictures are loaded or presented, and on the thread's own clock, so waiting and
    // other threads do not count.
    logic.push_back(thread.Elapsed());
    stage.LoadPictures();
    stage.Present();
    whole.push_back(wall.Elapsed());
    allThreads.push_back(process.Elapsed());
    // Runs after the frame's clocks were read, so it adds nothing to them. Alternating the two
    // puts both under the same load of the machine.
    bare.push_back(stage.TimeBareDrawing());
  }
  std::cout << " " << workload.entry.name << '\n';
  Report("logic, layout and draw list, median (processor time)", Median(logic), "ms", 1);
  Report("logic, layout and draw list, 99th percentile (processor time)", Percentile(logic, 0.99), "ms", 2);
  Report("whole frame, median (processor time of all threads)", Median(allThreads), "ms");
  Report("whole frame, median", Median(whole), "ms");
  Report("whole frame, 99th percentile", Percentile(whole, 0.99), "ms", 16.7);
  // A median of 9 ms against a bare 6 ms gives 1.5, which is still within the limit.
  Report("whole frame against a bare SDL loop, medians", Median(whole) / Median(bare), "x", 1.5);
}

}  // namespace

void MeasureFrames() {
  const Workload workloads[] = {
      {{.name = "home with the drone and the megapump", .preset = "late", .prepare = StartEveryBonus}},
      {{.name = "the desert, fully upgraded", .preset = "late", .scene = "desert"}},
      {{.name = "the city at level 100", .preset = "late", .scene = "big_city", .prepare = FinishTheCity}},
      {{.name = "a flung task list", .preset = "late", .open = OpenTasks}, Fling},
  };
  Stage stage;
  std::cout << " " << Stage::kSize.x << "x" << Stage::kSize.y << " on " << stage.RendererName() << '\n';
  for (const Workload& workload : workloads) Measure(stage, workload);
}

}  // namespace Korvane::Gushmore
