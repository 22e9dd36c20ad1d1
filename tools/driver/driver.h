#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/game.h"
#include "engine/inspect/inspector.h"

namespace Korvane::Gushmore {

/// A command that cannot be carried out.
class DriverError final : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// How the driver starts a game.
struct DriverOptions {
  /// Written first, unless the folder holds a saved game already. Empty is a first run.
  std::string preset;
  /// Changes the saved game after the preset and before the launch, under the same conditions as a preset's step.
  std::function<void()> prepare;
  Ticks now = ManualClock().utc;
  int utcOffsetMinutes = 0;
  Vec2 size{720, 1280};
  LaunchOptions launch{.language = "en"};
};

/// Plays the real game without a window, on a simulated clock, as fast as it can. Positions are pixels from the top
/// left. Whatever cannot be done throws `DriverError`.
class Driver {
 public:
  static constexpr double kLongestWait = 60;

  Driver();
  virtual ~Driver();

  /// Starts the game and runs its first frame, which loads the first scene. Throws `StartupError`.
  void Launch(const DriverOptions& options);
  /// Quits, lets the seconds pass, and launches again on the same folder.
  void Relaunch(double secondsAway = 0);
  void Quit();
  /// False also after the game has asked to quit.
  bool IsRunning() const { return _game != nullptr; }

  // Time

  void Frames(std::int64_t count = 1);
  void Wait(double seconds);
  /// Runs frames until the condition holds, for `kLongestWait` at most. `what` names it in the error.
  void WaitUntil(const std::function<bool()>& condition, const std::string& what = "the condition");
  void UntilScene(const std::string& name);
  void UntilDialog(const std::string& className);
  /// Moves the device clock, also backwards, without frames.
  void Skip(double seconds);
  /// Leaves the game in the background for so long.
  void Away(double seconds);
  /// Lets the first scene do its work and hand over, then goes on to this scene unless that is where it led.
  void BootInto(const std::string& scene);
  /// Loads a scene directly and lets it start.
  void LoadScene(const std::string& name);

  // Fingers and keys

  void Tap(Vec2 pixel);
  /// Taps a reachable control whose path ends in `name`; `index` chooses among several, from the top of the screen.
  void Tap(const std::string& name, std::size_t index = 0);
  void Down(Vec2 pixel, int finger = 0);
  void Move(Vec2 pixel, int finger = 0);
  void Up(int finger = 0);
  void Drag(Vec2 from, Vec2 to, double seconds);
  void Wheel(Vec2 pixel, float notches);
  void Shake();
  void Back();
  void PressKey(char letter);

  // Looking

  std::string SceneName() const;
  /// The class names of the open dialogs, bottom first.
  std::vector<std::string> Dialogs() const;
  bool HasDialog(const std::string& className) const;
  /// The reachable controls whose path ends in `name`, from the top of the screen. Whole names go before endings.
  std::vector<ReachableControl> Controls(const std::string& name) const;
  bool CanTap(const std::string& name) const { return !Controls(name).empty(); }
  /// The topmost visible text whose path ends in `name`.
  std::string TextOf(const std::string& name) const;
  /// Whether any visible text contains this.
  bool Shows(const std::string& text) const;
  /// Each text that does not fit its box, as "path: text".
  std::vector<std::string> OverflowingTexts() const;
  /// A screenshot by the real renderer, which starts with the first one.
  void Shot(const std::filesystem::path& png, float scale = 1);

  // The device

  void SetReachable(bool reachable);
  /// The clips that were played lately, oldest first.
  std::vector<std::string> Sounds() const;
  /// The commands that the game would have started: links and notifications.
  const std::vector<std::vector<std::string>>& LaunchedPrograms() const { return _launched; }
  const std::filesystem::path& DataFolder() const { return _options.launch.dataFolder; }

 private:
  Game& Running() const;
  void WriteSavedGame();
  void Boot();

  DriverOptions _options;
  ManualClock _clock;
  std::int64_t _frames = 0;
  std::vector<std::vector<std::string>> _launched;
  std::unique_ptr<Game> _game;
};

}  // namespace Korvane::Gushmore
