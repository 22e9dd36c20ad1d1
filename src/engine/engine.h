#pragma once

#include "engine/base/event.h"

namespace Korvane::Gushmore {

class DrawList;

/// The loop, as the program that hosts the game drives it.
class Engine {
 public:
  /// One sixtieth of a second of logic. Throws `StartupError` when the game cannot start.
  static void Frame();
  static void Draw(DrawList& list);

  static void SetPaused(bool paused);
  static void SetFocused(bool focused);

  /// Asks the host to end the game.
  static void RequestQuit();
  static bool IsQuitRequested();
  /// Runs the quit, disable and destroy hooks and frees every object. The host then calls `Statics::Reset`.
  static void Shutdown();

  /// Raised last in every frame, when no handler is half done.
  static Event<>& OnFrameEnd();
  /// Raised on going to the background, after every pause hook; the process may never run again.
  static Event<>& OnSuspended();
};

}  // namespace Korvane::Gushmore
