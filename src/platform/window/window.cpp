/*
 * Opens an SDL window, on the desktop or offscreen, and keeps SDL's video running for as long as
 * the window lives. Both ways of opening go through one constructor, which starts the video, then
 * creates the window hidden, then its renderer. Only the desktop window is given an icon and
 * shown.
 */
#include "platform/window/window.h"

#include <SDL.h>

#include <string_view>

#include "engine/base/errors.h"
#include "engine/base/format.h"

namespace Korvane::Gushmore {
namespace {

constexpr int kSmallestWidth = 180;
constexpr int kSmallestHeight = 320;

Vec2 SizeForDisplay() {
  // Leaves room for the title bar.
  constexpr float kShareOfDisplay = 0.92F;
  // These bounds stand when SDL cannot tell the display's. They give a step of floor(67.5 * 0.92)
  // = 62, so a window of 558 by 992.
  SDL_Rect usable{0, 0, 1920, 1080};
  SDL_GetDisplayUsableBounds(0, &usable);
  const float step =
      std::floor(std::min(static_cast<float>(usable.w) / 9, static_cast<float>(usable.h) / 16) * kShareOfDisplay);
  return Vec2{9, 16} * step;
}

SDL_Window* CreateWindow(std::optional<Vec2> wanted, bool visible) {
  // Without a display SDL settles for a driver that shows nothing.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  // A driver named by the hint, as OpenOffscreen does, is wanted and passes; one that SDL fell
  // back to by itself is an error.
  if ((driver == "offscreen" || driver == "dummy") && SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr) {
    throw StartupError("There is no display to open a window on");
  }
  const Vec2 size = wanted ? *wanted : SizeForDisplay();
  SDL_Window* window = SDL_CreateWindow(
      "Gushmore", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.x), static_cast<int>(size.y),
      SDL_WINDOW_HIDDEN | (visible ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : 0));
  if (window == nullptr) throw StartupError(Format("Cannot open a window: {}", SDL_GetError()));
  return window;
}

void SetIcon(SDL_Window* window, const std::filesystem::path& file) {
  auto icon = Bitmap::Load(file);
  if (!icon) return;
  // The surface borrows the bitmap's pixels, so the bitmap must outlive it. SDL keeps its own copy
  // of the icon, which lets both go at the end.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon->pixels.data(), icon->width, icon->height, 32,
                                                            icon->width * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}

}  // namespace

// The hints come before the video starts, as some are read only then.
Window::Video::Video() {
  SDL_SetHint(SDL_HINT_APP_NAME, "Gushmore");
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw StartupError(Format("Cannot use the display: {}", SDL_GetError()));
  // SDL may begin text input along with the video; it stays off until something asks for it.
  SDL_StopTextInput();
}

Window::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

// The video member is declared first, so it is running before CreateWindow asks for the driver.
// Destruction goes the other way: renderer, window, video.
Window::Window(std::optional<Vec2> size, bool visible)
    : _window(CreateWindow(size, visible), SDL_DestroyWindow), _renderer(_window.get(), visible) {}

std::unique_ptr<Window> Window::Open(std::optional<Vec2> size, const std::filesystem::path& icon) {
  std::unique_ptr<Window> window(new Window(size, true));
  SDL_SetWindowMinimumSize(window->_window.get(), kSmallestWidth, kSmallestHeight);
  SetIcon(window->_window.get(), icon);
  SDL_ShowWindow(window->_window.get());
  return window;
}

std::unique_ptr<Window> Window::OpenOffscreen() {
  // Must precede the constructor, which starts the video. The override priority wins over a driver
  // set in the environment.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  return std::unique_ptr<Window>(new Window(Vec2{kSmallestWidth, kSmallestHeight}, false));
}

Vec2 Window::Size() const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(_window.get(), &width, &height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace Korvane::Gushmore
