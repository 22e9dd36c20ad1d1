#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/game.h"
#include "engine/render/draw_list.h"
#include "platform/clock/system_clock.h"
#include "platform/window/window.h"

namespace Korvane::Gushmore {

/// The game in its window, in real time.
class DesktopApp final {
 public:
  static constexpr const char* kFirstFrameMessage = "The first frame is on the screen";

  /// Throws `StartupError`.
  DesktopApp(const LaunchOptions& options, std::optional<Vec2> windowSize);

  /// Plays until the game asks to quit, the window is closed or a signal says so.
  void Run();

 private:
  /// Moves the game's clock to the present and returns the seconds since the last call.
  double CatchUp();
  void Draw();

  SystemClock _systemClock;
  /// Stands still within a frame, which is how a sleep can be reported as a pause at the last frame's instant.
  ManualClock _clock;
  double _uptime;
  Game _game;
  std::unique_ptr<Window> _window;
  DrawList _frame;
  std::string _drawnScene;
  double _lastCompleteFrame;
  bool _presented = false;
};

}  // namespace Korvane::Gushmore
