/*
 * Holds the state of tweens in one shared list and gives out handles that point to it weakly. The
 * builder calls change that state through `With`, and `AdvanceAll` plays what is neither paused
 * nor a step of another, then clears out what has ended. Adding a tween to a sequence makes the
 * sequence an owner too, and the list drops it at the end of the next `AdvanceAll`. Until then it
 * counts as a tween of its own, so it must be added before a frame plays it.
 */
#include "engine/animation/tween.h"

#include "engine/animation/tween_state.h"
#include "engine/base/statics.h"
#include "engine/scene/guard.h"

namespace Korvane::Gushmore {
namespace {

// A length given as a float must not miss its last frame by a rounding error.
constexpr double kTolerance = 1e-5;

struct Tweens {
  std::vector<std::shared_ptr<TweenState>> all;
};

std::vector<std::shared_ptr<TweenState>>& AllTweens() { return Statics::Get<Tweens>().all; }

std::shared_ptr<TweenState> NewState(const Tracked& target) {
  const auto state = AllTweens().emplace_back(std::make_shared<TweenState>());
  state->target = &target;
  return state;
}

// With a step of 0 a tween that has a length is left as it is, while one of length 0 still
// completes. `failed` is cleared only once `PlayTo` has returned, so a tween that is cut short is
// killed, not tried again every frame.
void Advance(TweenState& tween) {
  const double step = tween.realTime ? Time::kFrameSeconds : Time::Delta();
  tween.elapsed += step;
  const double time = tween.elapsed - tween.delay;
  if (time < -kTolerance || (step == 0 && tween.Length() > 0)) return;
  bool failed = true;
  Guard(tween.target.Get(), [&] {
    // 0.1F is about 0.1000000015 as a double, so a time of 0.1 would fall just short of it. Within
    // the tolerance the exact length is passed on, which `IsAtEnd` needs.
    tween.PlayTo(time + kTolerance >= tween.Length() ? tween.Length() : time);
    failed = false;
  });
  tween.killed |= failed;
}

}  // namespace

template <class Change>
Tween Tween::With(Change change) const {
  if (const auto state = _state.lock()) change(*state);
  return *this;
}

Tween Tween::Create(const Tracked& target, float seconds, Begin begin) {
  const auto state = NewState(target);
  state->begin = std::move(begin);
  state->duration = seconds > 0 ? seconds : 0;
  // Runs before any chained call, so a later `Delay` has to take the preview back.
  if (state->duration == 0) state->Preview();
  Tween tween;
  tween._state = state;
  return tween.Ease(Gushmore::Ease::OutQuad);
}

Tween Tween::Sequence(const Ref<Tracked>& owner) {
  Tween tween;
  tween._state = NewState(*owner);
  return tween;
}

// Moving `lastAppended` first makes `Join` place the step at the end: on a sequence of 2 s it
// starts at 2, and so does a step joined after it.
Tween Tween::Append(const Tween& step) const {
  return With([](TweenState& state) { state.lastAppended = state.duration; }).Join(step);
}

Tween Tween::Join(const Tween& step) const {
  return With([&step](TweenState& state) {
    if (auto added = step._state.lock()) state.Add(state.lastAppended, std::move(added));
  });
}

Tween Tween::Insert(float atSeconds, const Tween& step) const {
  return With([&](TweenState& state) {
    if (auto added = step._state.lock()) state.Add(atSeconds, std::move(added));
  });
}

Tween Tween::AppendInterval(float seconds) const {
  return With([seconds](TweenState& state) {
    state.lastAppended = state.duration;
    state.duration += std::max(seconds, 0.0F);
  });
}

// The step has length 0 and borrows the sequence's target, because `PlayTo` does nothing without
// one.
Tween Tween::AppendCallback(Action action) const {
  return With([&action](TweenState& state) {
    auto step = std::make_shared<TweenState>();
    step->target = state.target;
    step->onComplete = std::move(action);
    state.lastAppended = state.duration;
    state.Add(state.duration, std::move(step));
  });
}

Tween Tween::Ease(Gushmore::Ease ease, int flashes) const {
  return With([=](TweenState& state) { state.ease = [=](float share) { return Eased(ease, share, flashes); }; });
}

Tween Tween::Ease(Curve curve) const {
  return With([&curve](TweenState& state) { state.ease = [curve](float share) { return curve.Evaluate(share); }; });
}

Tween Tween::Delay(float seconds) const {
  return With([seconds](TweenState& state) {
    state.delay = std::max(seconds, 0.0F);
    if (seconds > 0) state.Postpone();
  });
}

Tween Tween::Loops(int count, LoopType type) const {
  return With([=](TweenState& state) {
    state.loops = count == 0 ? 1 : count;
    state.loopType = type;
  });
}

Tween Tween::RealTime() const {
  return With([](TweenState& state) { state.realTime = true; });
}

Tween Tween::OnStart(Action action) const {
  return With([&action](TweenState& state) { state.onStart = std::move(action); });
}

Tween Tween::OnUpdate(Action action) const {
  return With([&action](TweenState& state) { state.onUpdate = std::move(action); });
}

Tween Tween::OnLoop(Action action) const {
  return With([&action](TweenState& state) { state.onLoop = std::move(action); });
}

Tween Tween::OnComplete(Action action) const {
  return With([&action](TweenState& state) { state.onComplete = std::move(action); });
}

Tween Tween::Pause() const {
  return With([](TweenState& state) { state.paused = true; });
}

Tween Tween::Play() const {
  return With([](TweenState& state) { state.paused = false; });
}

Tween Tween::Seek(float seconds) const {
  return With([seconds](TweenState& state) {
    // `elapsed` includes the delay, so the next frame goes on from the time sought.
    state.elapsed = state.delay + seconds;
    state.PlayTo(seconds);
  });
}

void Tween::Kill() const {
  With([](TweenState& state) { state.killed = true; });
}

void Tween::Complete() const {
  With([](TweenState& state) {
    if (state.loops > 0) state.PlayTo(state.Length());
    state.killed = true;
  });
}

bool Tween::IsAlive() const {
  const auto state = _state.lock();
  return state && !state->killed && state->target;
}

Wait Tween::Finished() const {
  return Until([tween = *this] { return !tween.IsAlive(); });
}

// Only marks the tweens, so a callback may call it while `AdvanceAll` walks the list. Steps are
// left to their sequence.
void Tween::KillAll(const Ref<Tracked>& target) {
  for (const auto& tween : AllTweens()) tween->killed |= !tween->isStep && tween->target.Get() == target.Get();
}

// A tween that a callback makes waits for the next frame.
void Tween::AdvanceAll() {
  auto& tweens = AllTweens();
  // Callbacks may add to the list and move its storage, so it is walked by index; the states
  // themselves stay in place until the erase below.
  for (std::size_t index = 0, count = tweens.size(); index < count; ++index) {
    TweenState& tween = *tweens[index];
    if (!tween.isStep && !tween.paused) Advance(tween);
  }
  std::erase_if(tweens, [](const auto& tween) { return tween->killed || tween->isStep || !tween->target; });
}

}  // namespace Korvane::Gushmore
