#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "platform/window/renderer.h"

namespace Korvane::Gushmore {

/// The game's window with its renderer. Each way of making one throws `StartupError` when it cannot be had.
class Window final {
 public:
  /// On the desktop. Without a size it is as tall as suits the display.
  static std::unique_ptr<Window> Open(std::optional<Vec2> size, const std::filesystem::path& icon);
  /// One that nobody sees and that needs no display, for photographs.
  static std::unique_ptr<Window> OpenOffscreen();

  Renderer& GetRenderer() { return _renderer; }
  /// The size in the units of the mouse's position.
  Vec2 Size() const;

 private:
  /// Keeps SDL's video running.
  struct Video {
    Video();
    Video(const Video&) = delete;
    ~Video();
  };

  Window(std::optional<Vec2> size, bool visible);

  Video _video;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
  Renderer _renderer;
};

}  // namespace Korvane::Gushmore
