/*
 * Plays a tween to a point on its timeline. `PlayTo` finds the loop and runs the callbacks, `Show`
 * turns the time within the loop into an eased share, and that is either applied to the target or
 * handed to `PlaySteps`, which calls `PlayTo` on the steps in turn.
 */
#include "engine/animation/tween_state.h"

#include <ranges>

namespace Korvane::Gushmore {

double TweenState::Length() const {
  if (duration <= 0) return 0;
  return loops < 0 ? std::numeric_limits<double>::infinity() : duration * loops;
}

void TweenState::PlayTo(double time) {
  if (killed || !target) return;
  time = std::clamp(time, 0.0, Length());
  if (_entered && time == _time) return;
  const bool forwards = !_entered || time > _time;
  // After a rewind `onStart` runs again, but `_apply` and the start value in it are kept.
  if (!std::exchange(_entered, true)) {
    if (begin && !_apply) _apply = begin();
    onStart();
  }
  _time = time;

  // At the end the division would give one loop too many: 3 loops of 1 s at time 3 must show loop
  // 2 in full.
  const std::int64_t loop = duration <= 0 ? 0 : IsAtEnd() ? loops - 1 : Saturate(time / duration);
  // Finishes every loop passed, so a long frame skips no callbacks: from 0.5 to 2.5, loops 0 and 1
  // end first.
  while (_loop < loop && !killed) {
    Show(_loop++, duration);
    onLoop();
    if (loopType == LoopType::Restart) RewindSteps();
  }
  _loop = loop;
  if (killed) return;
  Show(loop, IsAtEnd() ? duration : time - static_cast<double>(loop) * duration);
  onUpdate();
  if (forwards && IsAtEnd() && !killed) {
    // A step stays playable, since its sequence may loop.
    killed = !isStep;
    onLoop();
    onComplete();
  }
}

void TweenState::Show(std::int64_t loop, double time) {
  double share = duration > 0 ? time / duration : 1;
  if (loopType == LoopType::Yoyo && loop % 2 == 1) share = 1 - share;
  if (ease) share = ease(static_cast<float>(share));
  if (!_apply) return PlaySteps(std::clamp(share, 0.0, 1.0) * duration);
  if (target) _apply(static_cast<float>(share));
}

void TweenState::PlaySteps(double time) {
  const auto play = [&](const Step& step) {
    const double begins = step.start + step.tween->delay;
    // Compared on this timeline, so that the last step ends exactly when the sequence does.
    if (time >= begins + step.tween->Length()) return step.tween->PlayTo(step.tween->Length());
    time < begins ? step.tween->Rewind() : step.tween->PlayTo(time - begins);
  };
  // Backwards, the earliest step is applied last, so its start value wins.
  if (time < std::exchange(_stepTime, time)) {
    std::ranges::for_each(_steps | std::views::reverse, play);
  } else {
    for (std::size_t index = 0; index < _steps.size() && !killed; ++index) play(_steps[index]);
  }
}

void TweenState::Rewind() {
  if (!std::exchange(_entered, false)) return;
  _time = 0;
  _loop = 0;
  RewindSteps();
  if (_apply && target && !killed) _apply(0);
}

void TweenState::RewindSteps() {
  for (const Step& step : _steps | std::views::reverse) step.tween->Rewind();
  _stepTime = 0;
}

void TweenState::Preview() {
  _apply = begin();
  _apply(1);
  // Playing it later must not undo what has been done to the target in between.
  _apply = [undo = _apply](float share) {
    if (share == 0) undo(0);
  };
}

// Clearing `_apply` makes `PlayTo` read the start value anew.
void TweenState::Postpone() {
  if (_entered || !_apply) return;
  if (target) _apply(0);
  _apply = nullptr;
}

void TweenState::Add(double start, std::shared_ptr<TweenState> step) {
  step->Postpone();
  step->isStep = true;
  step->loops = std::max(step->loops, 1);
  const double begins = start + step->delay;
  duration = std::max(duration, begins + step->Length());
  // Steps that begin together keep the order they were added in.
  const auto later =
      std::ranges::upper_bound(_steps, begins, {}, [](const Step& other) { return other.start + other.tween->delay; });
  _steps.insert(later, {std::move(step), start});
}

}  // namespace Korvane::Gushmore
