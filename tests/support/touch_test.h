#pragma once

#include "engine/input/input.h"
#include "engine/scene/screen.h"
#include "support/engine_test.h"

namespace Korvane::Gushmore {

/// The engine with a canvas and fingers. Places are canvas units from the middle of the screen.
class TouchTest : public EngineTest {
 protected:
  static void LoadCanvas(const std::string& objects) {
    LoadScene(R"(<object name="canvas"><Canvas/>)" + objects + "</object>");
  }

  static Vec2 Pixel(Vec2 place) { return Screen::ToPixel(place * Screen::kCanvasScale); }

  static void Down(Vec2 place, int id = 0) {
    Input::PointerDown(id, Pixel(place));
    Frames(1);
  }

  static void Move(Vec2 place, int id = 0) {
    Input::PointerMove(id, Pixel(place));
    Frames(1);
  }

  static void Up(int id = 0) {
    Input::PointerUp(id);
    Frames(1);
  }

  static void Tap(Vec2 place) {
    Down(place);
    Up();
  }
};

}  // namespace Korvane::Gushmore
