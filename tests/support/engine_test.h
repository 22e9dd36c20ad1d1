#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/content/content.h"
#include "engine/engine.h"
#include "engine/scene/scenes.h"

namespace Korvane::Gushmore {

/// The engine alone, without platform or game, on a scene that the test writes out.
class EngineTest : public testing::Test {
 protected:
  void TearDown() override { Engine::Shutdown(); }

  /// Loads a scene of these objects, and lets it wake and start.
  static void LoadScene(const std::string& objects) {
    Content::Provide("scenes/test.xml", "<scene>" + objects + "</scene>");
    Scenes::Load("test");
    Engine::Frame();
  }

  static void Frames(int count) {
    for (int frame = 0; frame < count; ++frame) Engine::Frame();
  }

  static void RunFor(double seconds) { Frames(static_cast<int>(std::lround(seconds * Time::kFramesPerSecond))); }

  static Ref<Object> Named(std::string_view path) { return Scenes::FindNamed(path); }

  template <class T>
  static Ref<T> Named(std::string_view path) {
    return Named(path)->Get<T>();
  }
};

MATCHER_P2(IsAt, x, y, "") { return Distance(arg, Vec2{static_cast<float>(x), static_cast<float>(y)}) < 1e-3F; }

inline void PrintTo(Vec2 point, std::ostream* out) { *out << "(" << point.x << ", " << point.y << ")"; }

}  // namespace Korvane::Gushmore
