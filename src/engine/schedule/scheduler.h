#pragma once

#include <memory>

#include "engine/base/callback.h"
#include "engine/schedule/routine.h"

namespace Korvane::Gushmore {

struct JobState;

/// A handle on a routine or a delayed call. Dropping it stops nothing.
class Job {
 public:
  Job() = default;
  explicit Job(std::weak_ptr<JobState> state) : _state(std::move(state)) {}

  /// Safe on a job that has ended, and from within the job itself.
  void Stop() const;
  bool IsRunning() const;

 private:
  std::weak_ptr<JobState> _state;
};

/// Runs routines and delayed calls, each of which ends with its owner. Components have shorter forms of these.
class Scheduler {
 public:
  static Job Start(const Tracked* owner, Routine routine);
  static void StopRoutines(const Tracked* owner);

  /// After play seconds; 0 is the next frame.
  static Job After(double seconds, Action action);
  /// After seconds that also pass at time scale 0.
  static Job AfterReal(double seconds, Action action);
  static Job Repeat(double firstSeconds, double periodSeconds, Action action);
  static void CancelCalls(const Tracked* owner);

  /// Runs what is due; the engine's loop calls this.
  static void RunDue();
};

}  // namespace Korvane::Gushmore
