/*
 * Empties SDL's event queue and turns its events into calls on the game, the engine and its input.
 * Mouse and touch share one range of finger numbers and one conversion from window fractions to
 * game pixels. After the events, the screen size is matched to the viewport that fits the current
 * output, so a resize needs no handler of its own.
 */
#include "app/window_events.h"

#include <SDL.h>

#include "app/game.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/scene/screen.h"
#include "platform/desktop_platform.h"
#include "platform/window/viewport.h"
#include "platform/window/window.h"

namespace Korvane::Gushmore {
namespace {

constexpr int kMouseFinger = 0;
/// The right button keeps a second finger where it was pressed, for the pumps that take two hands.
constexpr int kRestingFinger = 1;
// Touches are numbered above the two fingers of the mouse, so lifting one cannot end a mouse
// press.
constexpr int kFirstTouchFinger = 2;

/// From fractions of the window to the game's pixels.
Vec2 ToGamePixel(Window& window, Vec2 share) {
  const Vec2 output = window.GetRenderer().OutputSize();
  // Taking off the viewport's corner makes it the origin: on an output 1000 wide with a viewport
  // that begins at 200, a share of 0.5 becomes 500 - 200 = 300.
  return share * output - FitViewport(output).min;
}

Vec2 MousePixel(Window& window, int x, int y) {
  // Mouse events count in window units, which can differ from output pixels on a scaled display,
  // so they become fractions first.
  const Vec2 size = window.Size();
  return ToGamePixel(window, {static_cast<float>(x) / size.x, static_cast<float>(y) / size.y});
}

void HandleFinger(Window& window, const SDL_TouchFingerEvent& event) {
  // A touchpad reports fingers too, but they belong to no window.
  if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  // SDL's ids have 64 bits. Keeping the low 24 lets the sum fit a positive int; id 5 becomes
  // finger 7.
  const int finger = kFirstTouchFinger + static_cast<int>(event.fingerId & 0xFFFFFF);
  const Vec2 pixel = ToGamePixel(window, {event.x, event.y});
  if (event.type == SDL_FINGERDOWN) Input::PointerDown(finger, pixel);
  if (event.type == SDL_FINGERMOTION) Input::PointerMove(finger, pixel);
  if (event.type == SDL_FINGERUP) Input::PointerUp(finger);
}

void HandleMouseButton(Window& window, const SDL_MouseButtonEvent& event) {
  if (event.button != SDL_BUTTON_LEFT && event.button != SDL_BUTTON_RIGHT) return;
  const int finger = event.button == SDL_BUTTON_LEFT ? kMouseFinger : kRestingFinger;
  if (event.type == SDL_MOUSEBUTTONUP) return Input::PointerUp(finger);
  Input::PointerDown(finger, MousePixel(window, event.x, event.y));
}

void HandleKey(Game& game, const SDL_KeyboardEvent& event) {
  const SDL_Keycode key = event.keysym.sym;
  // This stands before the repeat check, so holding the space bar goes on shaking, while the keys
  // below act once per press.
  if (key == SDLK_SPACE) Input::Shake();
  if (event.repeat != 0) return;
  if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) game.PressBackKey();
  // SDL's codes for these keys are the lowercase ASCII letters, so the cast loses nothing.
  if (key >= SDLK_a && key <= SDLK_z) game.GetPlatform().Device().PressKey(static_cast<char>(key));
}

void HandleWindowEvent(Game& game, const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return game.SetFocused(true);
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return game.SetFocused(false);
    case SDL_WINDOWEVENT_MINIMIZED:
      return game.SetPaused(true);
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
      return game.SetPaused(false);
    default:
      return;
  }
}

void Handle(Window& window, Game& game, const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      return Engine::RequestQuit();
    case SDL_WINDOWEVENT:
      return HandleWindowEvent(game, event.window);
    case SDL_KEYDOWN:
      return HandleKey(game, event.key);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return HandleFinger(window, event.tfinger);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return HandleMouseButton(window, event.button);
    case SDL_MOUSEMOTION:
      // Hovering moves nothing, and dragging with the right button alone leaves its finger at
      // rest.
      if ((event.motion.state & SDL_BUTTON_LMASK) == 0) return;
      return Input::PointerMove(kMouseFinger, MousePixel(window, event.motion.x, event.motion.y));
    case SDL_MOUSEWHEEL:
      return Input::Wheel(MousePixel(window, event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
    default:
      return;
  }
}

}  // namespace

void PumpWindowEvents(Window& window, Game& game) {
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) Handle(window, game, event);
  const Vec2 size = FitViewport(window.GetRenderer().OutputSize()).Size();
  if (size != Screen::PixelSize()) Screen::SetPixelSize(size);
}

}  // namespace Korvane::Gushmore
