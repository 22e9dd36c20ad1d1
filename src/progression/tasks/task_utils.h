#pragma once

#include <cstdint>

#include "progression/tasks/task_type.h"

namespace Korvane::Gushmore {

class Task;

/// The saved state of every task level, and the tutorial's current goal.
class TaskUtils final {
 public:
  static bool IsCompleted(TaskType type, int level);
  /// A level that becomes completed is reported to analytics.
  static void SetCompleted(TaskType type, int level, bool state);
  /// Completes level 1 without reporting it.
  static void SetCompletedSilent(TaskType type);

  static bool IsRewardTaken(TaskType type, int level);
  static void SetRewardTaken(TaskType type, int level, bool state);

  static std::int64_t GetTaskProgress(TaskType type, int level);
  /// Both return the new progress, and send `TASK_PROGRESS_UPDATED` when `value` is above 0.
  static std::int64_t SetTaskProgress(TaskType type, std::int64_t value, int level);
  static std::int64_t AppendTaskProgress(TaskType type, std::int64_t value, int level);

  /// Completes the level when `progress` meets its target; true whenever it does, also if completed before.
  static bool CheckIfCompleted(const Task& task, std::int64_t progress);
  /// The same for the current level of a catalogue task.
  static bool CheckIfCompleted(TaskType type, std::int64_t progress);

  static bool IsCompleteShown(TaskType type, int level);
  static void SetIsCompleteShown(TaskType type, bool isShown, int level);

  /// The tutorial's goal; `NONE` once it is completed.
  static TaskType GetCurrentTask();
  static void SetCurrentTask(TaskType type);

  /// Takes every catalogue task back to level 1 without progress.
  static void ClearState();
};

}  // namespace Korvane::Gushmore
