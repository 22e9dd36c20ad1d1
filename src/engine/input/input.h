#pragma once

#include <vector>

#include "engine/base/geometry.h"

namespace Korvane::Gushmore {

/// A finger on the screen, in world units.
struct Touch {
  int id = 0;
  Vec2 position;
  Vec2 pressPosition;
  /// Whether it came down, or was lifted, in this frame; a quick tap is both.
  bool began = false;
  bool ended = false;
};

/// Fingers, the back key and the accelerometer. The mouse is finger 0.
class Input {
 public:
  /// Oldest first. A lifted finger stays for the rest of its frame, so it counts during the click that it causes.
  static std::vector<Touch> Touches();
  static int TouchCount();
  static bool IsPointerDown();
  /// Where a finger was last seen, in world units.
  static Vec2 PointerPosition();
  /// True once for each press of the back key. A press that nobody takes is soon forgotten.
  static bool TakeBackKey();
  /// In g; (0, -1) for a phone held upright and still.
  static Vec2 Acceleration();

  // For the host. Positions are pixels from the top left; everything takes effect in the next frame.

  static void PointerDown(int id, Vec2 pixel);
  static void PointerMove(int id, Vec2 pixel);
  /// Lifts the finger where it last was.
  static void PointerUp(int id);
  static void Wheel(Vec2 pixel, float notches);
  static void PressBackKey();
  static void SetAcceleration(Vec2 acceleration);
  /// A short jolt up and down, for devices without an accelerometer.
  static void Shake();

  // For the engine's loop

  static void Dispatch();
  /// Ends every press and drag now, without a click.
  static void ReleaseAll();
};

}  // namespace Korvane::Gushmore
