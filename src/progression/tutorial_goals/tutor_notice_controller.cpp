/*
 * Keeps the tutorial's current goal, its progress and its banner notice in step. Setup and
 * SetNotice make a goal current, start tracking it and broadcast a standing notice; listeners then
 * write progress as balances or upgrades change. SetTaskCompleted marks the goal as reached and
 * lets SetNoticeCompleted swap the notice. One goal is tracked at a time, in _tracked, since
 * StopTracking drops all listeners of this object.
 */
#include "progression/tutorial_goals/tutor_notice_controller.h"

#include <cstdint>
#include <limits>

#include "core/audio/play_sound.h"
#include "core/boot/context.h"
#include "core/messaging/messenger.h"
#include "core/scheduling/delayed_callback.h"
#include "core/wallet/counter_manager.h"
#include "engine/base/numbers.h"
#include "progression/tasks/task_utils.h"
#include "progression/tutorial_goals/tutor_container.h"

namespace Korvane::Gushmore {
namespace {

constexpr float kCompletedNoticeSeconds = 1.5F;
constexpr float kSoundDelay = 0.15F;

// The type must be one of the container's goals, as the lookup throws otherwise. The bundle points
// at the container's task.
Bundle NoticeOf(TaskType goal, float seconds) {
  return Bundle()
      .Set(MessengerKeys::TASK, Ref<const Task>(&TutorContainer::Get(goal)))
      .Set(MessengerKeys::TIME, seconds);
}

bool IsOilGoal(TaskType goal) { return goal == TaskType::COLLECT_10_OIL || goal == TaskType::COLLECT_20_OIL; }

// Oil is written to whichever oil goal is current, and to none when another goal has taken over, as after a load.
TaskType GoalOfBalance(TaskType tracked, CounterType currency) {
  // Money keeps the goal it was tracked for. If COLLECT_10_OIL is tracked while COLLECT_20_OIL is
  // current, oil counts for the latter; if SELL_10_OIL is current, the update is dropped.
  if (currency != CounterType::OIL) return tracked;
  const TaskType current = TaskUtils::GetCurrentTask();
  return IsOilGoal(current) ? current : TaskType::NONE;
}

}  // namespace

void TutorNoticeController::Setup() {
  // The current goal may be NONE or a type outside the container, for which no notice can be
  // built.
  if (const TaskType goal = GetCurrentTask(); TutorContainer::Contains(goal)) SetNotice(goal);
}

TaskType TutorNoticeController::GetCurrentTask() const { return TaskUtils::GetCurrentTask(); }

void TutorNoticeController::SetNotice(TaskType type) {
  TaskUtils::SetCurrentTask(type);
  // Tracking writes the present balance, so it comes before the broadcast: whoever receives the
  // notice finds the progress up to date.
  Track(type);
  Messenger::Broadcast(MessengerKeys::NOTICE, NoticeOf(type, std::numeric_limits<float>::infinity()));
}

void TutorNoticeController::SetTaskCompleted(TaskType type) {
  // This makes a repeated call harmless: no second sound and no second notice.
  if (TaskUtils::IsCompleted(type, 1)) return;
  // Without the scheduler only the sound is lost; the goal is still completed.
  if (const auto delayed = Context::Find<DelayedCallback>()) {
    delayed->Invoke(kSoundDelay, Action::Unowned([] { PlaySound("task_complete", 0.5F); }));
  }
  TaskUtils::SetCompleted(type, 1, true);
  TaskUtils::SetCurrentTask(TaskType::NONE);
  SetNoticeCompleted(type);
}

void TutorNoticeController::SetNoticeCompleted(TaskType type) {
  // Completing some other goal leaves the listeners of the tracked one in place.
  if (type == _tracked) StopTracking();
  // The standing notice has no end time, so it is taken down before the short one is announced.
  Messenger::Broadcast(MessengerKeys::NOTICE_REMOVE_TASK, Bundle().Set(MessengerKeys::TASK_TYPE, type));
  Messenger::Broadcast(MessengerKeys::NOTICE_TASK_COMPLETE, NoticeOf(type, kCompletedNoticeSeconds));
}

void TutorNoticeController::RemoveAllTaskSilent() {
  const TaskType goal = GetCurrentTask();
  if (goal == TaskType::NONE) return;
  StopTracking();
  TaskUtils::SetCompletedSilent(goal);
  TaskUtils::SetCurrentTask(TaskType::NONE);
}

void TutorNoticeController::Track(TaskType goal) {
  // Listeners of the last goal would otherwise go on writing progress beside the new ones.
  StopTracking();
  _tracked = goal;
  if (IsOilGoal(goal)) {
    TrackBalance(goal, CounterType::OIL);
  } else if (goal == TaskType::BUY_DESERT) {
    TrackBalance(goal, CounterType::MONEY);
  } else if (goal == TaskType::BUY_PUMP_UPGRADES) {
    Messenger::AddListener(MessengerKeys::MACHINE_UPGRADE_COUNT_CHANGED, this, [goal](const Bundle& bundle) {
      // The first upgrade belongs to an earlier goal.
      TaskUtils::SetTaskProgress(
          goal, SaturatingSubtract(bundle.Get<std::int64_t>(MessengerKeys::MACHINE_UPGRADES_COUNT), 1), 1);
    });
  }
}

void TutorNoticeController::TrackBalance(TaskType goal, CounterType currency) {
  // The listener hears only later changes, so what the player already owns is written first: 12
  // oil at the start counts as 12.
  TaskUtils::SetTaskProgress(goal, Saturate(Context::Wallet().GetCounterValue(currency)), 1);
  Messenger::AddListener(CounterManager::GetCounterMessage(currency), this, [goal, currency](const Bundle& bundle) {
    // The target is worked out at each change, because the current goal can move on without a call
    // to Track.
    const TaskType target = GoalOfBalance(goal, currency);
    if (target != TaskType::NONE) {
      TaskUtils::SetTaskProgress(target, Saturate(bundle.Get<double>(MessengerKeys::UPDATED_VALUE)), 1);
    }
  });
}

void TutorNoticeController::StopTracking() {
  _tracked = TaskType::NONE;
  Messenger::RemoveListeners(this);
}

}  // namespace Korvane::Gushmore
