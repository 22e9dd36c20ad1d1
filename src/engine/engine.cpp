/*
 * Drives one game frame by frame and passes on pause, focus and quit. Frame advances time, then
 * runs input, fixed steps, updates, scheduled jobs, tweens and late updates, and ends with a
 * pending scene load. The loop's state lives in Statics.
 */
#include "engine/engine.h"

#include "engine/animation/tween.h"
#include "engine/base/preferences.h"
#include "engine/base/statics.h"
#include "engine/input/input.h"
#include "engine/render/draw_order.h"
#include "engine/scene/guard.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/widgets/layout.h"

namespace Korvane::Gushmore {
namespace {

constexpr double kFixedStepsPerSecond = 50;
// Makes up for rounding in the product: 2.9999999999 is lifted past 3.
constexpr double kStepTolerance = 1e-6;

struct LoopState {
  std::int64_t fixedSteps = 0;
  bool paused = false;
  bool focused = true;
  bool quitRequested = false;
  Event<> onFrameEnd;
  Event<> onSuspended;
};

LoopState& State() { return Statics::Get<LoopState>(); }

void RunFixedSteps(World& world) {
  const auto due = Saturate(Time::Now() * kFixedStepsPerSecond + kStepTolerance);
  // Steps are counted against the total time, so rounding does not add up over frames. A long
  // frame runs several steps, a short one perhaps none.
  for (; State().fixedSteps < due; ++State().fixedSteps) world.RunFixedUpdates();
}

/// Leaves everything started and laid out, as it must be before it is drawn.
void Settle(World& world) {
  world.RunPendingStarts();
  Layout::RunPending();
}

}  // namespace

void Engine::Frame() {
  World& world = World::Instance();
  Time::Advance();
  Input::Dispatch();
  world.RunPendingStarts();
  RunFixedSteps(world);
  world.RunUpdates();
  Scheduler::RunDue();
  Tween::AdvanceAll();
  world.RunLateUpdates();
  Settle(world);
  world.FreeDestroyed();
  // Input is released while the old scene's objects are still there.
  if (Scenes::IsLoadPending()) Input::ReleaseAll();
  Scenes::ApplyPendingLoad();
  // Settles again because the load may have brought new objects, which must be started and laid
  // out before they are drawn.
  Settle(world);
  Guard(nullptr, [] { State().onFrameEnd.Invoke(); });
  if (Time::Frame() % Time::kFramesPerSecond == 0) Preferences::Save();
}

void Engine::Draw(DrawList& list) { DrawScene(list); }

void Engine::SetPaused(bool paused) {
  // exchange returns the former state, so repeating a call does nothing.
  if (std::exchange(State().paused, paused) == paused) return;
  if (paused) Input::ReleaseAll();
  World::Instance().NotifyPause(paused);
  if (paused) Guard(nullptr, [] { State().onSuspended.Invoke(); });
  // Comes last, so that preferences set by the pause handlers are saved too.
  Preferences::Save();
}

void Engine::SetFocused(bool focused) {
  if (std::exchange(State().focused, focused) == focused) return;
  if (!focused) Input::ReleaseAll();
  World::Instance().NotifyFocus(focused);
}

void Engine::RequestQuit() { State().quitRequested = true; }
bool Engine::IsQuitRequested() { return State().quitRequested; }

void Engine::Shutdown() {
  // Objects hear of the quit before they are unloaded, and saving last keeps what they set in
  // either step.
  World::Instance().NotifyQuit();
  World::Instance().UnloadAll();
  Preferences::Save();
}

Event<>& Engine::OnFrameEnd() { return State().onFrameEnd; }
Event<>& Engine::OnSuspended() { return State().onSuspended; }

}  // namespace Korvane::Gushmore
