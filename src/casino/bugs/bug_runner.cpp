/*
 * Animates one beetle's race as a routine: a random wait, a tweened run to the finish, a halt
 * beyond it and a walk back to the start. During the run the legs follow the ground covered in
 * each frame, so they keep step with the pace curve.
 */
#include "casino/bugs/bug_runner.h"

#include <utility>

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/base/random.h"

namespace Korvane::Gushmore {

namespace {

constexpr float kLongestDither = 1.2F;
constexpr float kHaltSeconds = 1.5F;
constexpr float kReturnSeconds = 1;

}  // namespace

GUSHMORE_COMPONENT(BugRunner);

void BugRunner::Declare(Fields& fields) {
  fields("legs", _legs)("start", _start)("finish", _finish)("end", _end)("startScale", _startScale);
}

void BugRunner::Run(float seconds, Curve pace, Action onFinish) {
  // An earlier run and its tweens must end first, or they would pull the beetle against the new
  // ones.
  StopAllRoutines();
  Tween::KillAll(GetObject());
  Self().SetLocalPosition(_start->LocalPosition());
  Self().SetScale(_startScale);
  StartRoutine(Race(seconds, std::move(pace), std::move(onFinish)));
}

Routine BugRunner::Race(float seconds, Curve pace, Action onFinish) {
  _legs->SetSpeed(0);
  co_await Seconds(Random::Range(0.0F, kLongestDither));

  const float meanSpeed = Distance(_start->LocalPosition(), _finish->LocalPosition()) / seconds;
  Tween::Scale(this, 1, seconds).Ease(pace);
  const Tween run = Tween::LocalMove(this, _finish->LocalPosition(), seconds).Ease(pace).OnComplete(onFinish);
  while (run.IsAlive()) {
    const Vec2 previous = Self().LocalPosition();
    co_await NextFrame();
    // A speed of 1 stands for the run's mean: 2 units in 0.02 seconds make 100 a second, which
    // against a mean of 80 gives 1.25. A frame without elapsed time would divide by 0.
    if (Time::Delta() > 0) _legs->SetSpeed(Distance(previous, Self().LocalPosition()) / Time::Delta() / meanSpeed);
  }

  _legs->SetSpeed(1);
  Tween::LocalMove(this, _end->LocalPosition(), kHaltSeconds);
  co_await Seconds(kHaltSeconds);
  Tween::Scale(this, _startScale, kReturnSeconds);
  Tween::LocalMove(this, _start->LocalPosition(), kReturnSeconds);
  co_await Seconds(kReturnSeconds);
  _legs->SetSpeed(0);
}

}  // namespace Korvane::Gushmore
