/*
 * Keeps the state of task levels as numbers in the save, under keys built from a prefix, the type
 * and the level. A flag that turns on is written and then reported to analytics; progress is
 * written and then broadcast together with its earlier value. Storing progress does not complete a
 * level, so a caller passes the new total on to `CheckIfCompleted`. The tutorial's goal has a key
 * of its own and a cached copy for the run.
 */
#include "progression/tasks/task_utils.h"

#include <string>

#include "core/analytics/amplitude_event_sender.h"
#include "core/analytics/amplitude_events_keys.h"
#include "core/boot/context.h"
#include "core/messaging/messenger.h"
#include "engine/base/format.h"
#include "engine/base/numbers.h"
#include "progression/tasks/tasks_container.h"

namespace Korvane::Gushmore {
namespace {

// These strings are part of the save format: with a changed prefix, the state in existing saves
// would no longer be found.
constexpr const char* kCompletedPrefix = "TaskUtils.COMPLETED_";
constexpr const char* kRewardTakenPrefix = "TaskUtils.REWARD_TAKEN_PREF_PREFIX_";
constexpr const char* kProgressPrefix = "TaskUtils.TASK_PROGRESS_PREF_";
constexpr const char* kCurrentKey = "TaskUtils.CURRENT_";

/// The tutorial's goal as last read or written in this run.
struct CurrentGoal final : Tracked {
  CurrentGoal() {
    // A replaced save may hold another goal, so the cached one is dropped and `GetCurrentTask`
    // reads the key again.
    Context::OnSaveReplaced().Add(this, [this] { type = TaskType::NONE; });
  }

  TaskType type = TaskType::NONE;
};

// Level 1 and lower numbers share the key without a number; level 2 is the first to append one.
std::string LevelKey(const char* prefix, TaskType type, int level) {
  return level < 2 ? Concat(prefix, type) : Concat(prefix, type, level);
}

// Here the level is part of the key even for level 1, unlike in `LevelKey`.
std::string ShownKey(TaskType type, int level) { return Concat("taskComplete", type, level); }

bool ReadFlag(const std::string& key) { return Context::DataHelper().GetLong(key) == 1; }

void WriteReportedFlag(const char* prefix, TaskType type, int level, bool state, const char* eventName) {
  const std::string key = LevelKey(prefix, type, level);
  // An unchanged flag ends here, so a level that keeps meeting its target is reported once.
  // Clearing the flag sends no event, but it lets the next completion be reported again.
  if (ReadFlag(key) == state) return;
  Context::DataHelper().SetLong(key, state ? 1 : 0);
  if (!state) return;
  Context::Analytics().SendEvent(eventName,
                                 {{AmplitudeParameter::task_id, type}, {AmplitudeParameter::upgrade_lvl, level}});
}

void AnnounceProgress(TaskType type, int level, std::int64_t before) {
  Messenger::Broadcast(MessengerKeys::TASK_PROGRESS_UPDATED, Bundle()
                                                                 .Set(MessengerKeys::TASK_TYPE, type)
                                                                 .Set(MessengerKeys::BEFORE_CHANGE, before)
                                                                 .Set(MessengerKeys::LEVEL, level));
}

}  // namespace

bool TaskUtils::IsCompleted(TaskType type, int level) { return ReadFlag(LevelKey(kCompletedPrefix, type, level)); }

void TaskUtils::SetCompleted(TaskType type, int level, bool state) {
  WriteReportedFlag(kCompletedPrefix, type, level, state, AmplitudeEventsKeys::task_complete);
}

void TaskUtils::SetCompletedSilent(TaskType type) {
  // After this direct write, a later `SetCompleted` with true finds the flag already set and sends
  // no event either.
  if (type != TaskType::NONE) Context::DataHelper().SetLong(LevelKey(kCompletedPrefix, type, 1), 1);
}

bool TaskUtils::IsRewardTaken(TaskType type, int level) { return ReadFlag(LevelKey(kRewardTakenPrefix, type, level)); }

void TaskUtils::SetRewardTaken(TaskType type, int level, bool state) {
  WriteReportedFlag(kRewardTakenPrefix, type, level, state, AmplitudeEventsKeys::task_collect);
}

std::int64_t TaskUtils::GetTaskProgress(TaskType type, int level) {
  return Context::DataHelper().GetLong(LevelKey(kProgressPrefix, type, level));
}

std::int64_t TaskUtils::SetTaskProgress(TaskType type, std::int64_t value, int level) {
  // Read before the write, because the message carries the earlier value.
  const std::int64_t before = GetTaskProgress(type, level);
  Context::DataHelper().SetLong(LevelKey(kProgressPrefix, type, level), value);
  // `value` is the whole new progress here, so a reset to 0 is silent, while writing the same
  // positive value again still sends the message.
  if (value > 0) AnnounceProgress(type, level, before);
  return value;
}

std::int64_t TaskUtils::AppendTaskProgress(TaskType type, std::int64_t value, int level) {
  const std::int64_t before = GetTaskProgress(type, level);
  // Saturating, so a huge total stops at the limit instead of wrapping to a negative number that
  // would miss its target.
  const std::int64_t total = SaturatingAdd(before, value);
  Context::DataHelper().SetLong(LevelKey(kProgressPrefix, type, level), total);
  if (value > 0) AnnounceProgress(type, level, before);
  return total;
}

bool TaskUtils::CheckIfCompleted(const Task& task, std::int64_t progress) {
  if (!task.IsReachedBy(progress)) return false;
  SetCompleted(task.Type(), task.Level(), true);
  return true;
}

bool TaskUtils::CheckIfCompleted(TaskType type, std::int64_t progress) {
  return CheckIfCompleted(TasksContainer::Get(type), progress);
}

bool TaskUtils::IsCompleteShown(TaskType type, int level) { return ReadFlag(ShownKey(type, level)); }

void TaskUtils::SetIsCompleteShown(TaskType type, bool isShown, int level) {
  Context::DataHelper().SetLong(ShownKey(type, level), isShown ? 1 : 0);
}

TaskType TaskUtils::GetCurrentTask() {
  TaskType& current = Statics::Get<CurrentGoal>().type;
  // `NONE` also stands for "not read yet", so the key is read on each call while no goal is set. A
  // saved number that matches no enum value becomes `NONE`.
  if (current == TaskType::NONE) {
    current = EnumFromNumber<TaskType>(Context::DataHelper().GetLong(kCurrentKey)).value_or(TaskType::NONE);
  }
  return IsCompleted(current, 1) ? TaskType::NONE : current;
}

void TaskUtils::SetCurrentTask(TaskType type) {
  TaskType& current = Statics::Get<CurrentGoal>().type;
  if (current == type) return;
  current = type;
  Context::DataHelper().SetLong(kCurrentKey, static_cast<int>(type));
}

void TaskUtils::ClearState() {
  // Tutorial goals are not in the catalogue, so this loop does not visit them.
  for (const TaskQueue& queue : TasksContainer::GetAll()) {
    for (int level = 1; level <= queue.Count(); ++level) queue.GetLevel(level).ResetProgress();
  }
}

}  // namespace Korvane::Gushmore
