#include "app/frame_pacer.h"

#include <algorithm>
#include <cmath>

#include "engine/base/game_time.h"

namespace Korvane::Gushmore {

int FramePacer::Advance(double seconds) {
  // A computer that cannot keep up slows the game down instead of falling ever further behind.
  constexpr double kMostFramesAtOnce = 15;
  constexpr double kJitter = 0.02;
  double frames = std::min(seconds * Time::kFramesPerSecond, kMostFramesAtOnce);
  if (std::abs(frames - 1) < kJitter) frames = 1;
  _owed += frames;
  const double due = std::floor(_owed);
  _owed -= due;
  return static_cast<int>(due);
}

double FramePacer::SecondsToNextFrame() const { return (1 - _owed) / Time::kFramesPerSecond; }

}  // namespace Korvane::Gushmore
