/*
 * Runs a game on a clock that moves only as the driver says: by one frame's length for each frame,
 * or by a jump. A launch may first run a brief game that writes the saved game, and then boots the
 * one to play. Most input methods pass their input on and then run frames so that the game can
 * respond. The game may ask to quit during a frame and is then destroyed, after which calls that
 * need it throw.
 */
#include "driver/driver.h"

#include "core/boot/context.h"
#include "driver/presets.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/base/unrepeated_warnings.h"
#include "engine/content/content.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/scene/screen.h"
#include "platform/desktop_platform.h"
#include "platform/window/viewport.h"

namespace Korvane::Gushmore {
namespace {

// The last tick of the year 9999, counted from the start of the year 1.
constexpr Ticks kLastInstant = 3'155'378'975'999'999'999;

std::int64_t FramesIn(double seconds) {
  // Negated so that NaN is refused along with negative times.
  if (!(seconds >= 0)) throw DriverError("the time must not be negative");
  // A positive time gives at least one frame: at sixty a second, 0.001 s rounds to 0 and is raised
  // to 1, while 0 s stays 0.
  return std::max<std::int64_t>(Saturate(std::round(seconds * Time::kFramesPerSecond)), seconds > 0 ? 1 : 0);
}

/// A frame is no whole number of ticks, but sixty of them must make exactly a second.
Ticks LengthOfFrame(std::int64_t frame) {
  // The difference of two rounded-down totals spreads the remainder. With ten million ticks a
  // second, the first three frames last 166666, 166667 and 166667 ticks.
  return (frame + 1) * kTicksPerSecond / Time::kFramesPerSecond - frame * kTicksPerSecond / Time::kFramesPerSecond;
}

// Negative seconds go back in time. The step is compared with the room left on either side before
// it is added, so the sum cannot overflow.
Ticks InstantAfter(Ticks now, double seconds) {
  const Ticks step = Saturate(std::round(seconds * kTicksPerSecond));
  if (step < -now || step > kLastInstant - now) throw DriverError("the clock would leave the years 1 to 9999");
  return now + step;
}

}  // namespace

Driver::Driver() = default;
Driver::~Driver() { Quit(); }

void Driver::Launch(const DriverOptions& options) {
  Quit();
  if (!options.preset.empty() && !Presets::Exists(options.preset)) {
    throw DriverError(Format("there is no preset '{}'", options.preset));
  }
  _options = options;
  _options.launch.isolated = true;
  // Commands that the game wants to launch are recorded instead of run, and the game is told that
  // they succeeded.
  _options.launch.launcher = [this](std::vector<std::string> command) {
    _launched.push_back(std::move(command));
    return true;
  };
  _clock.utc = options.now;
  _clock.offset = options.utcOffsetMinutes * kTicksPerMinute;
  // The game that writes the saved game reads the same settings and preferences as the one that plays it.
  std::optional<Log::UnrepeatedWarnings> once;
  if (!options.preset.empty() || options.prepare) {
    once.emplace();
    WriteSavedGame();
  }
  Boot();
}

void Driver::WriteSavedGame() {
  // This game lasts until the end of the method, so it is gone before the one to play is made.
  const Game writer(_options.launch, _clock);
  Context::OpenSave(Platform::Device().SaveFile());
  if (!_options.preset.empty()) {
    if (Platform::Device().IsFirstRun()) {
      Presets::Apply(_options.preset);
    } else {
      Log::Warning("The preset is not used: {} holds a saved game", DataFolder().string());
    }
  }
  // Runs after the preset, so it can change what the preset has set up.
  if (_options.prepare) _options.prepare();
}

void Driver::Boot() {
  _game = std::make_unique<Game>(_options.launch, _clock);
  Screen::SetPixelSize(FitViewport(_options.size).Size());
  try {
    Frames();
  } catch (...) {
    // A boot that fails leaves no half-started game behind; the caller still gets the exception.
    Quit();
    throw;
  }
}

void Driver::Relaunch(double secondsAway) {
  Quit();
  // The clock jumps while no game is running, so the next one starts at the later time.
  Skip(secondsAway);
  Boot();
}

void Driver::Quit() { _game.reset(); }

Game& Driver::Running() const {
  if (!_game) throw DriverError("the game is not running");
  return *_game;
}

void Driver::Frames(std::int64_t count) {
  // Makes the call fail without a game even when the count is 0. In the loop, a game that quits
  // just ends the run early.
  Running();
  for (; count > 0 && IsRunning(); --count) {
    // The frame number carries on from call to call, so many short waits add up as exactly as one
    // long one.
    _clock.utc += LengthOfFrame(_frames++);
    _game->Frame();
    if (Engine::IsQuitRequested()) Quit();
  }
}

void Driver::Wait(double seconds) { Frames(FramesIn(seconds)); }

void Driver::WaitUntil(const std::function<bool()>& condition, const std::string& what) {
  // The condition is tested before the first frame, so a wait for something already true runs
  // none.
  for (std::int64_t left = FramesIn(kLongestWait); !condition(); --left) {
    if (left == 0) {
      throw DriverError(Format("waited in vain for {}; the scene is '{}', the dialogs are [{}]", what, SceneName(),
                               Join(Dialogs(), ", ")));
    }
    Frames();
  }
}

void Driver::UntilScene(const std::string& name) {
  WaitUntil([&] { return SceneName() == name; }, "the scene " + name);
}

void Driver::UntilDialog(const std::string& className) {
  WaitUntil([&] { return HasDialog(className); }, className);
}

// Runs no frame: a running game meets the new time at its next one.
void Driver::Skip(double seconds) { _clock.utc = InstantAfter(_clock.utc, seconds); }

void Driver::Away(double seconds) {
  Game& game = Running();
  // Worked out before anything is paused, so a time out of range leaves the game as it was.
  const Ticks back = InstantAfter(_clock.utc, seconds);
  game.SetFocused(false);
  game.SetPaused(true);
  _clock.utc = back;
  // One frame runs at the later time while the game is still paused; then pause and focus are
  // undone in reverse order.
  game.Frame();
  game.SetPaused(false);
  game.SetFocused(true);
}

void Driver::BootInto(const std::string& scene) {
  WaitUntil([this] { return SceneName() != Game::kFirstScene; }, "the end of the boot");
  Frames();
  if (SceneName() != scene) LoadScene(scene);
}

void Driver::LoadScene(const std::string& name) {
  Running();
  if (!Content::Exists("scenes/" + name + ".xml")) {
    throw DriverError(Format("there is no scene '{}'", name));
  }
  Scenes::Load(name);
  // The load is given a frame to take effect before the name is checked, and the new scene then
  // runs a further one.
  Frames();
  if (SceneName() != name) throw DriverError(Format("the scene '{}' did not load", name));
  Frames();
}

void Driver::Tap(Vec2 pixel) {
  Down(pixel);
  // The press may have made the game quit, and lifting the finger would then throw.
  if (IsRunning()) Up();
}

// The index picks among controls that match the same name. When there is no such match, the error
// lists the paths that can be reached.
void Driver::Tap(const std::string& name, std::size_t index) {
  const auto matches = Controls(name);
  if (index < matches.size()) return Tap(matches[index].at);
  std::vector<std::string> paths;
  for (const ReachableControl& control : Inspector::Controls()) paths.push_back(control.path);
  throw DriverError(Format("no control '{}' can be reached; these can: {}", name, Join(paths, ", ")));
}

void Driver::Down(Vec2 pixel, int finger) {
  Running();
  Input::PointerDown(finger, pixel);
  Frames();
}

void Driver::Move(Vec2 pixel, int finger) {
  Running();
  Input::PointerMove(finger, pixel);
  Frames();
}

void Driver::Up(int finger) {
  Running();
  Input::PointerUp(finger);
  Frames();
}

void Driver::Drag(Vec2 from, Vec2 to, double seconds) {
  // At least one step, so a drag of 0 s still moves. At sixty frames a second, 0.5 s makes 30
  // steps, the last of which covers the full distance.
  const std::int64_t steps = std::max<std::int64_t>(FramesIn(seconds), 1);
  Down(from);
  for (std::int64_t step = 1; step <= steps; ++step) {
    Move(from + (to - from) * (static_cast<float>(step) / static_cast<float>(steps)));
  }
  Up();
}

void Driver::Wheel(Vec2 pixel, float notches) {
  Running();
  Input::Wheel(pixel, notches);
  Frames();
}

void Driver::Shake() {
  Running();
  Input::Shake();
  Frames();
}

// Two frames, because the key is read in fixed steps and not every frame has one.
void Driver::Back() {
  Running().PressBackKey();
  Frames(2);
}

void Driver::PressKey(char letter) {
  Running().GetPlatform().Device().PressKey(letter);
  Frames();
}

void Driver::SetReachable(bool reachable) { Running().GetPlatform().Device().SetReachable(reachable); }

std::vector<std::string> Driver::Sounds() const {
  const auto& history = Running().GetPlatform().Mixer().History();
  // Returns a copy, so the list can outlive the game.
  return {history.begin(), history.end()};
}

}  // namespace Korvane::Gushmore
