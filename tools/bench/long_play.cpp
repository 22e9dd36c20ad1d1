/*
 * Measures memory over an hour of simulated play, and the processor time of play without drawing.
 * The hour is split into laps, and each lap visits the scenes in turn while dialogs are opened and
 * closed. Comparing the laps shows whether memory keeps growing or levels off.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "bench/measuring.h"
#include "bench/sections.h"
#include "bench/stage.h"
#include "engine/content/content.h"
#include "engine/scene/screen.h"

namespace Korvane::Gushmore {
namespace {

constexpr int kPlayedSeconds = 3600;
constexpr int kLaps = 10;

/// One second of a visit: it opens and closes the dialogs that the place offers, and strokes where a pump would be.
void PlaySecond(Stage& stage, int second) {
  constexpr const char* kButtons[] = {"upgradesButton", "tasksButton", "shopButton", "settingsButton"};
  constexpr double kStrokeSeconds = 0.2;
  // Seconds 1, 3, 5 and 7 choose the four buttons in order, and then the round repeats. A dialog
  // opened in one second is closed in the next, before the following button is due.
  const char* const button = kButtons[second / 2 % std::ssize(kButtons)];
  if (!stage.Dialogs().empty()) {
    stage.Back();
  } else if (second % 2 == 1 && stage.CanTap(button)) {
    stage.Tap(button);
  } else {
    stage.Drag(Screen::ToPixel({-1.6F, 1.2F}), Screen::ToPixel({-1.6F, 0.2F}), kStrokeSeconds);
  }
  stage.Wait(1);
}

/// The most memory in use during one visit to every scene.
double PlayLap(Stage& stage) {
  std::vector<std::string> scenes = Content::List("scenes");
  // The starting scene is left out of the visits.
  std::erase(scenes, Game::kFirstScene);
  double most = 0;
  for (const std::string& scene : scenes) {
    stage.LoadScene(scene);
    // A lap has 3600 / 10 = 360 seconds, shared evenly among the scenes: 12 of them would get 30
    // seconds each. The loop goes by the clock, since a step with a drag may take longer than a
    // second.
    const Ticks leaving = Clock::UtcTicks() + kPlayedSeconds * kTicksPerSecond / kLaps / std::ssize(scenes);
    for (int second = 0; Clock::UtcTicks() < leaving; ++second) {
      stage.BuildFrame();
      stage.LoadPictures();
      // Later seconds build the frame and load its pictures but do not present it.
      if (second == 0) stage.Present();
      most = std::max(most, ResidentMegabytes());
      PlaySecond(stage, second);
    }
  }
  return most;
}

}  // namespace

void MeasureMemory() {
  Stage stage;
  stage.Present();
  // The baseline is read after one presented frame and is taken off each lap's figure.
  const double empty = ResidentMegabytes();
  stage.Enter({.preset = "late"});
  std::vector<double> laps;
  while (laps.size() < kLaps) laps.push_back(PlayLap(stage) - empty);
  Report("the empty window", empty, "MB");
  Report("most in the first of ten laps", laps.front(), "MB");
  Report("most in the fifth", laps[4], "MB");
  Report("most in the last", laps.back(), "MB");
  Report("most of all", std::ranges::max(laps), "MB", 150);
}

void MeasureDriver() {
  constexpr double kSeconds = 600;
  Stage stage;
  stage.Enter({.preset = "late"});
  const Stopwatch watch(Stopwatch::Kind::ThreadProcessor);
  stage.Wait(kSeconds);
  // Milliseconds for the whole stretch divided by its seconds: 3000 ms over 600 seconds would be 5
  // ms.
  Report("a second of play at home (processor time)", watch.Elapsed() / kSeconds, "ms", 10);
}

}  // namespace Korvane::Gushmore
