/*
 * Keeps the game's clocks in one shared `TimeState`, whose times only `Advance` moves, so readers
 * between two calls see the same moment. A new scale reaches `Delta` and `Now` with the next
 * `Advance`.
 */
#include "engine/base/game_time.h"

#include <algorithm>

#include "engine/base/statics.h"

namespace Korvane::Gushmore {
namespace {

struct TimeState {
  std::int64_t frame = 0;
  /// Counted in frames, so that whole seconds stay exact however long the game runs.
  double playFrames = 0;
  float delta = 0;
  float scale = 1;
};

TimeState& State() { return Statics::Get<TimeState>(); }

}  // namespace

float Time::Delta() { return State().delta; }
double Time::Now() { return State().playFrames / kFramesPerSecond; }
double Time::RealNow() { return static_cast<double>(State().frame) / kFramesPerSecond; }
std::int64_t Time::Frame() { return State().frame; }
float Time::Scale() { return State().scale; }
// A negative scale becomes 0, so play time cannot run backwards.
void Time::SetScale(float scale) { State().scale = std::max(scale, 0.0F); }

void Time::Advance() {
  TimeState& state = State();
  ++state.frame;
  // At scale 0.5, 120 frames add 60 play frames, which `Now` reads as 1 second.
  state.playFrames += state.scale;
  state.delta = kFrameSeconds * state.scale;
}

}  // namespace Korvane::Gushmore
