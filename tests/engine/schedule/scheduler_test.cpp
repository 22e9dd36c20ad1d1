/*
 * Runs coroutines, delayed calls, tweens and events on one Worker and checks when they advance,
 * what stops them, and that none of them calls back into a destroyed component. The worker's count
 * is the evidence: each routine changes it in its own way, so its value shows how far they got.
 */
#include "engine/animation/tween.h"
#include "support/engine_test.h"

namespace Korvane::Gushmore {
namespace {

class Worker final : public Component {
 public:
  // Counts before it waits, so the first step is taken without waiting. With zero rounds it ends
  // without suspending.
  Routine Count(int times) {
    for (int round = 0; round < times; ++round) {
      ++count;
      co_await Seconds(0.1F);
    }
  }

  Routine CountTwiceThenFail() {
    co_await Count(2);
    co_await Count(0);
    count += 10;
    throw std::runtime_error("tired");
  }

  Routine StopEverything() {
    co_await NextFrame();
    StopAllRoutines();
    co_await NextFrame();
    // Must not be reached: the routine has stopped itself along with the others, so it isn't
    // resumed from the wait above.
    count = -1;
  }

  Routine Follow(Tween tween) {
    co_await tween.Finished();
    Bump();
  }

  Routine FailAfter(Tween tween) {
    co_await tween.Finished();
    ADD_FAILURE() << "a routine outlived its component";
  }

  void Bump() { ++count; }

  int count = 0;
};

class Scheduling : public EngineTest {
 protected:
  const Ref<Worker> _worker = Object::Create("worker")->Add<Worker>();
};

TEST_F(Scheduling, ARoutineBeginsAtOnceAwaitsOthersAndReportsItsFailure) {
  const Job job = _worker->StartRoutine(_worker->CountTwiceThenFail());
  EXPECT_EQ(_worker->count, 1);
  // The two waits of 0.1 seconds take twelve frames in all. After eleven the count is still 2; in
  // the twelfth the routine ends, adds 10 and throws.
  Frames(11);
  EXPECT_EQ(_worker->count, 2);
  Frames(1);
  EXPECT_EQ(_worker->count, 12);
  EXPECT_FALSE(job.IsRunning());
  EXPECT_THAT(Log::TakeErrors(), testing::ElementsAre("worker (Worker): tired"));
}

TEST_F(Scheduling, ARoutineCanStopItselfAndItsSiblings) {
  _worker->StartRoutine(_worker->Count(5));
  _worker->StartRoutine(_worker->StopEverything());
  RunFor(1);
  // Count takes its first step at once and is stopped in the next frame, before its wait of 0.1
  // seconds is over.
  EXPECT_EQ(_worker->count, 1);
}

TEST_F(Scheduling, ARoutineCanWaitForATween) {
  _worker->StartRoutine(_worker->Follow(Tween::Scale(_worker, 2, 0.5F)));
  RunFor(0.4);
  EXPECT_EQ(_worker->count, 0);
  RunFor(0.2);
  EXPECT_EQ(_worker->count, 1);
}

TEST_F(Scheduling, DeactivationStopsRoutinesButNotDelayedCalls) {
  _worker->StartRoutine(_worker->Count(5));
  _worker->InvokeRepeating(0.5F, 1, &Worker::Bump);
  _worker->SetActive(false);
  _worker->SetActive(true);
  RunFor(2.5);
  // The routine counts once before it is stopped. The repeating call survives and comes at 0.5,
  // 1.5 and 2.5 seconds, which makes 4.
  EXPECT_EQ(_worker->count, 4);
}

TEST_F(Scheduling, OnlyRealTimePassesAtTimeScaleZero) {
  Time::SetScale(0);
  // Invoke runs on scaled time, which stands still here, while AfterReal goes on.
  _worker->Invoke(0.1F, [] { FAIL(); });
  Scheduler::AfterReal(0.1, {_worker, &Worker::Bump});
  RunFor(1);
  EXPECT_EQ(_worker->count, 1);
}

TEST_F(Scheduling, NothingReachesADestroyedComponent) {
  const auto never = [] { FAIL(); };
  const auto bystander = Object::Create("bystander");
  Event<> event;
  // From here to the Destroy call, each way of calling back is tied to the worker as owner, target
  // or both. The bystander's own tween must still run to its end at (1, 1), although its
  // completion callback belongs to the worker.
  event.Add(_worker, never);
  _worker->StartRoutine(_worker->Count(5));
  _worker->Invoke(0.1F, never);
  _worker->InvokeRepeating(0.1F, 0.1F, never);
  Tween::Move(_worker, {1, 1}, 0.1F).OnComplete(bystander, never);
  Tween::Move(bystander, {1, 1}, 0.1F).OnComplete(_worker, never);
  Tween::Sequence(bystander).Append(Tween::Scale(_worker, 2, 0.1F)).AppendCallback({_worker, never});
  // Delayed past the frame's end, when the destroyed worker is freed.
  Tween::Rotate(bystander, 90, 0.1F).Delay(0.1F).OnStart({_worker, never}).OnUpdate({_worker, never});
  Tween::Value(0, 1, 0.1F, {_worker, never}).Delay(0.1F);
  Scheduler::AfterReal(0.1, {_worker, never});
  // The awaited tween belongs to the bystander and does finish, so it is the routine's own owner
  // that must keep it from resuming.
  _worker->StartRoutine(_worker->FailAfter(Tween::Scale(bystander, 2, 0.1F)));
  _worker->GetObject()->Destroy();
  RunFor(1);
  event.Invoke();
  EXPECT_THAT(bystander->Position(), IsAt(1, 1));
}

}  // namespace
}  // namespace Korvane::Gushmore
