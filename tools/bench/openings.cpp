/*
 * Times how long scenes and dialogs take to reach the screen, in wall time and in processor time
 * of the main thread. Both sections collect openings in a list and hand it to one summary, which
 * prints the medians and the worst cases. A scene is timed around its load and a full draw. A
 * dialog opens while the game runs on, so a listener at the end of the frame starts and stops its
 * clocks.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "bench/measuring.h"
#include "bench/sections.h"
#include "bench/stage.h"
#include "engine/base/format.h"
#include "engine/content/content.h"
#include "engine/engine.h"

namespace Korvane::Gushmore {
namespace {

struct Opening {
  std::string name;
  double wall = 0;
  double mainThread = 0;
};

// The list is taken by value because it is sorted twice and then cut short, which has to come
// last. The limit applies to wall times; processor times are printed without one.
void Summarise(std::vector<Opening> openings, double atMost) {
  constexpr std::size_t kSlowestShown = 4;
  std::vector<double> wall;
  std::vector<double> mainThread;
  for (const Opening& opening : openings) {
    wall.push_back(opening.wall);
    mainThread.push_back(opening.mainThread);
  }
  Report("median (processor time of the main thread)", Median(mainThread), "ms");
  Report(Format("median of {}", openings.size()), Median(wall), "ms", atMost);
  // A busy machine stretches the wall clock; the main thread's own work is what would miss on an idle one.
  std::ranges::sort(openings, std::greater(), &Opening::mainThread);
  for (std::size_t rank = 0; rank < std::min(openings.size(), kSlowestShown); ++rank)
    Report("most processor time: " + openings[rank].name, openings[rank].mainThread, "ms");
  std::ranges::sort(openings, std::greater(), &Opening::wall);
  openings.resize(std::min(openings.size(), kSlowestShown));
  for (const Opening& opening : openings) Report("slowest: " + opening.name, opening.wall, "ms", atMost);
}

/// Follows a game from frame to frame and times the first dialog that comes up.
class DialogTimer final : public Tracked {
 public:
  DialogTimer(Stage& stage, std::vector<Opening>& openings)
      : _stage(stage), _openings(openings), _scene(stage.SceneName()), _dialogs(stage.Dialogs().size()) {
    Engine::OnFrameEnd().Add(this, &DialogTimer::OnFrameEnd);
  }

 private:
  void OnFrameEnd() {
    // Frames of another scene are passed over, and one timer adds at most one opening.
    if (_done || _stage.SceneName() != _scene) return;
    _stage.BuildFrame();
    _stage.LoadPictures();
    // A dialog fades in, so it is its second frame that shows it.
    if (!_opened.empty()) {
      _stage.Present();
      // The clocks last restarted on the frame before the dialog came up, so the time covers two
      // game frames, the building and pictures of both, and one presentation.
      _openings.push_back({_opened, _wall.Elapsed(), _mainThread.Elapsed()});
      _done = true;
    } else if (const auto dialogs = _stage.Dialogs(); dialogs.size() > _dialogs) {
      _opened = dialogs.back();
    } else {
      _wall.Restart();
      _mainThread.Restart();
    }
  }

  Stage& _stage;
  std::vector<Opening>& _openings;
  std::string _scene;
  std::size_t _dialogs;
  std::string _opened;
  bool _done = false;
  Stopwatch _wall;
  Stopwatch _mainThread{Stopwatch::Kind::ThreadProcessor};
};

}  // namespace

void MeasureScenes() {
  Stage stage;
  stage.Enter({.preset = "late"});
  stage.Show();
  std::vector<Opening> openings;
  for (const std::string& scene : Content::List("scenes")) {
    if (scene == Game::kFirstScene) continue;
    // This second of game time passes before the clocks are made, so it is not part of the
    // opening.
    stage.Wait(1);
    const Stopwatch wall;
    const Stopwatch mainThread(Stopwatch::Kind::ThreadProcessor);
    stage.LoadScene(scene);
    stage.Show();
    openings.push_back({scene, wall.Elapsed(), mainThread.Elapsed()});
  }
  Summarise(openings, 250);
}

void MeasureDialogs() {
  Stage stage;
  std::vector<Opening> openings;
  for (const GalleryEntry& entry : Gallery::Entries()) {
    if (!entry.open) continue;
    stage.Enter(entry);
    stage.Wait(Gallery::kSettlingSeconds);
    stage.Show();
    // The timer has to exist before the dialog opens, because it takes the number of dialogs at
    // its making as the one to exceed.
    DialogTimer timer(stage, openings);
    entry.open(stage);
    stage.Wait(0.1);
  }
  Summarise(openings, 33);
}

}  // namespace Korvane::Gushmore
