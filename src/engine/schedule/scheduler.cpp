/*
 * Keeps routines and delayed calls as shared JobStates in one list, from which RunDue picks those
 * whose frame, play time and real time have all come. Stopping a job only sets a flag; RunDue
 * takes dead entries out after its loop. Job handles hold weak pointers, so they neither keep a
 * job alive nor mind its end.
 */
#include "engine/schedule/scheduler.h"

#include <vector>

#include "engine/base/game_time.h"
#include "engine/base/statics.h"
#include "engine/scene/guard.h"

namespace Korvane::Gushmore {

struct JobState {
  /// Empty for a delayed call, whose action knows its owner.
  Ref<const Tracked> routineOwner;
  Routine routine;
  Action action;
  double period = 0;

  std::int64_t dueFrame = 0;
  double duePlayTime = 0;
  double dueRealTime = 0;
  std::function<bool()> condition;
  bool stopped = false;

  bool IsAlive() const { return !stopped && (routineOwner || action); }
};

namespace {

// A wait given as a float must not miss its frame by a rounding error.
constexpr double kTolerance = 1e-5;

struct Jobs {
  std::vector<std::shared_ptr<JobState>> all;
};

std::vector<std::shared_ptr<JobState>>& AllJobs() { return Statics::Get<Jobs>().all; }

// Seconds(0) set in frame 10 is due in frame 11, because dueFrame is one ahead whatever the
// seconds are.
void Await(JobState& job, const Wait& wait) {
  job.dueFrame = Time::Frame() + 1;
  job.duePlayTime = Time::Now() + wait.playSeconds;
  job.dueRealTime = Time::RealNow() + wait.realSeconds;
  job.condition = wait.condition;
}

void Resume(JobState& job) {
  const Wait* wait = nullptr;
  bool waiting = false;
  Guard(job.routineOwner.Get(), [&] {
    // A condition that is still false leaves the due fields alone, so it is asked again at the
    // next RunDue.
    waiting = job.condition && !job.condition();
    if (!waiting) wait = job.routine.Resume(job.stopped);
  });
  if (wait != nullptr) {
    Await(job, *wait);
  } else if (!waiting) {
    job.stopped = true;
  }
}

void Call(JobState& job) {
  // A one-off is marked stopped before its action runs. A repeat counts from its last due time,
  // not from now: due at 2.0 with period 0.5 and run at 2.03, it is next due at 2.5.
  job.stopped = job.period <= 0;
  job.duePlayTime += job.period;
  Guard(job.action.GetOwner(), job.action);
}

Job AddCall(const Wait& wait, double period, Action action) {
  const auto job = AllJobs().emplace_back(std::make_shared<JobState>());
  job->action = std::move(action);
  job->period = period;
  Await(*job, wait);
  return Job(job);
}

}  // namespace

void Job::Stop() const {
  if (const auto state = _state.lock()) state->stopped = true;
}

bool Job::IsRunning() const {
  const auto state = _state.lock();
  return state && state->IsAlive();
}

Job Scheduler::Start(const Tracked* owner, Routine routine) {
  const auto job = AllJobs().emplace_back(std::make_shared<JobState>());
  job->routineOwner = owner;
  job->routine = std::move(routine);
  // The routine runs to its first wait before Start returns. It may start others and so reallocate
  // the list, which the copied pointer survives.
  Resume(*job);
  return Job(job);
}

void Scheduler::StopRoutines(const Tracked* owner) {
  for (const auto& job : AllJobs()) job->stopped |= job->routineOwner.Get() == owner;
}

Job Scheduler::After(double seconds, Action action) { return AddCall(Seconds(seconds), 0, std::move(action)); }
Job Scheduler::AfterReal(double seconds, Action action) { return AddCall(RealSeconds(seconds), 0, std::move(action)); }

Job Scheduler::Repeat(double firstSeconds, double periodSeconds, Action action) {
  // A period of 0 would make Call take this for a one-off.
  return AddCall(Seconds(firstSeconds), std::max<double>(periodSeconds, Time::kFrameSeconds), std::move(action));
}

void Scheduler::CancelCalls(const Tracked* owner) {
  for (const auto& job : AllJobs()) job->stopped |= job->action.GetOwner() == owner;
}

void Scheduler::RunDue() {
  auto& jobs = AllJobs();
  const std::int64_t frame = Time::Frame();
  const double playTime = Time::Now() + kTolerance;
  const double realTime = Time::RealNow() + kTolerance;
  // By index, because a job may add others.
  for (std::size_t index = 0; index < jobs.size(); ++index) {
    // The reference outlives growth of the list, which holds pointers. Jobs added meanwhile are
    // visited too, but their dueFrame puts them off.
    JobState& job = *jobs[index];
    if (frame < job.dueFrame || playTime < job.duePlayTime || realTime < job.dueRealTime || !job.IsAlive()) continue;
    job.routineOwner ? Resume(job) : Call(job);
  }
  std::erase_if(jobs, [](const auto& job) { return !job->IsAlive(); });
}

}  // namespace Korvane::Gushmore
