#pragma once

#include <memory>

#include "engine/base/clock.h"
#include "engine/base/geometry.h"
#include "platform/launch_options.h"

namespace Korvane::Gushmore {

class DesktopPlatform;

/// One run of the game, from launch to quit: the platform, the engine and the content wired together.
/// The window, the driver and the tests all play through it. There is at most one at a time.
class Game final {
 public:
  static constexpr const char* kFirstScene = "loading";

  /// Loads no scene until the first frame. The clock must outlive the game. Throws `StartupError`.
  Game(const LaunchOptions& options, const ClockSource& clock);
  /// A clean quit.
  ~Game();

  /// Advances by one sixtieth of a second, unless paused. Throws `StartupError` when the boot fails.
  void Frame();
  void SetFocused(bool focused);
  void SetPaused(bool paused);
  bool IsPaused() const { return _paused; }
  void PressBackKey();

  DesktopPlatform& GetPlatform() { return *_platform; }

 private:
  std::unique_ptr<DesktopPlatform> _platform;
  bool _focused = true;
  bool _paused = false;
};

}  // namespace Korvane::Gushmore
