#pragma once

#include "core/wallet/counter_type.h"
#include "engine/base/ref.h"
#include "progression/tasks/task_type.h"

namespace Korvane::Gushmore {

/// Keeps the tutorial's current goal on the banner and its progress up to date. The tutorial says when it is reached.
class TutorNoticeController final : public Tracked {
 public:
  /// Shows the saved goal again, if there is one.
  void Setup();

  /// Makes this the goal, in place of the last one.
  void SetNotice(TaskType type);
  /// Saves the goal as reached and announces it; nothing if it was reached before.
  void SetTaskCompleted(TaskType type);
  /// Swaps the goal's standing notice for a short one, and saves nothing.
  void SetNoticeCompleted(TaskType type);
  /// Drops the current goal without a notice.
  void RemoveAllTaskSilent();

  TaskType GetCurrentTask() const;

 private:
  void Track(TaskType goal);
  void TrackBalance(TaskType goal, CounterType currency);
  void StopTracking();

  TaskType _tracked = TaskType::NONE;
};

}  // namespace Korvane::Gushmore
