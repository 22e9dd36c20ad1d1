/*
 * Drives the game in real time from a single loop. Each turn moves the clock to the present, turns
 * the elapsed time into a number of due frames and passes on the window's events, and then either
 * idles or runs those frames and draws once. The game's clock moves only in the catch-up step, so
 * the frames of one turn share the same instant.
 */
#include "app/desktop_app.h"

#include <chrono>
#include <csignal>
#include <ctime>
#include <thread>
#include <utility>

#include "app/frame_pacer.h"
#include "app/window_events.h"
#include "engine/base/log.h"
#include "engine/content/content.h"
#include "engine/engine.h"
#include "engine/scene/scenes.h"

namespace Korvane::Gushmore {
namespace {

using namespace std::chrono_literals;

/// A longer gap between two frames means that the computer slept.
constexpr double kSleepSeconds = 3;
constexpr auto kPausedInterval = 100ms;
constexpr auto kDecoderPatience = 6ms;
/// How long the old picture stays up so that a new scene does not appear piece by piece.
constexpr double kLongestHoldSeconds = 0.5;

volatile std::sig_atomic_t signalled = 0;

void CatchSignals() {
  // The handler only sets a flag, as little else is allowed inside one, and the loop reads it
  // after each turn's events.
  for (const int number : {SIGINT, SIGTERM, SIGHUP}) std::signal(number, [](int) { signalled = 1; });
  std::signal(SIGPIPE, SIG_IGN);
}

/// Unlike the steady clock, this one runs on while the computer sleeps.
double Uptime() {
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

}  // namespace

DesktopApp::DesktopApp(const LaunchOptions& options, std::optional<Vec2> windowSize)
    : _uptime(Uptime()),
      _game(options, _clock),
      _window(Window::Open(windowSize, Content::Root() / "art/app/icon.png")),
      _lastCompleteFrame(Uptime()) {}

void DesktopApp::Run() {
  CatchSignals();
  FramePacer pacer;
  while (true) {
    int due = pacer.Advance(CatchUp());
    PumpWindowEvents(*_window, _game);
    if (signalled != 0 || Engine::IsQuitRequested()) return;
    if (_game.IsPaused()) {
      _game.Frame();
      std::this_thread::sleep_for(kPausedInterval);
    } else if (due == 0) {
      std::this_thread::sleep_for(std::chrono::duration<double>(pacer.SecondsToNextFrame()));
    } else {
      for (; due > 0 && !Engine::IsQuitRequested(); --due) _game.Frame();
      Draw();
    }
  }
}

double DesktopApp::CatchUp() {
  const double before = std::exchange(_uptime, Uptime());
  const bool slept = _uptime - before > kSleepSeconds && !_game.IsPaused();
  // The pause begins before the clock moves and ends after it, so the engine meets the slept time
  // as a pause. Returning 0 then keeps the pacer from making up for it.
  if (slept) _game.SetPaused(true);
  _clock.utc = _systemClock.UtcTicks();
  _clock.offset = _systemClock.UtcOffset();
  if (slept) _game.SetPaused(false);
  return slept ? 0 : _uptime - before;
}

void DesktopApp::Draw() {
  Renderer& renderer = _window->GetRenderer();
  Engine::Draw(_frame);
  const bool complete = renderer.Textures().Prepare(_frame, kDecoderPatience);
  if (std::exchange(_drawnScene, Scenes::ActiveName()) != Scenes::ActiveName()) renderer.Textures().ReleaseUnused();
  if (complete) _lastCompleteFrame = _uptime;
  // With the last complete frame 0.3 seconds ago, an incomplete one is dropped; at 0.6 it is shown
  // with whatever is ready.
  if (!complete && _uptime - _lastCompleteFrame <= kLongestHoldSeconds) return;
  renderer.Present(_frame);
  if (!std::exchange(_presented, true)) Log::Info("{}", kFirstFrameMessage);
}

}  // namespace Korvane::Gushmore
