#pragma once

#include <cstdint>

namespace Korvane::Gushmore {

/// Time as the frames count it. Play time is scaled and stops at time scale 0; real time is not.
class Time {
 public:
  static constexpr int kFramesPerSecond = 60;
  static constexpr float kFrameSeconds = 1.0F / kFramesPerSecond;
  static constexpr float kFixedStepSeconds = 0.02F;

  /// Play seconds that this frame lasts.
  static float Delta();
  /// Play seconds since launch.
  static double Now();
  /// Unscaled seconds since launch.
  static double RealNow();
  static std::int64_t Frame();

  static float Scale();
  static void SetScale(float scale);

  /// Begins the next frame; the engine's loop calls this.
  static void Advance();
};

}  // namespace Korvane::Gushmore
