#pragma once

#include <vector>

#include "core/messaging/bundle.h"
#include "engine/animation/tween.h"
#include "progression/task_list/task_item_view.h"
#include "progression/task_list/tasks_setup.h"
#include "progression/tasks/task.h"

namespace Korvane::Gushmore {

/// Shows one task level in whichever row the list lends it, and hands out its rewards.
class TaskItemController : public Tracked {
 public:
  const Task& GetTask() const { return *_task; }
  /// Empty while the task is scrolled out of view.
  Ref<TaskItemView> View() const { return _view; }

  /// Takes the row and draws all of it afresh.
  void SetupView(const Ref<TaskItemView>& view, Action onProButtonClick, const TasksSetup& tasksSetup);
  /// Gives the row back.
  void RemoveListening();
  /// The PRO button of the row does this alone.
  void SetupProKitButton(Action onClick);

  void TakeReward();
  /// True from a take until its VIP half is done.
  bool IsPlayingAnimation() const { return _collecting; }

 protected:
  static constexpr float kFadeSeconds = 0.2F;

  explicit TaskItemController(const Task& task) : _task(&task) {}

  TaskItemView& Row() const { return *_view; }
  virtual void SetViewTaskFinished();
  /// A tween on the row, which must not outlive this task's hold on it.
  Tween Animate(const Tween& tween);
  void FadeIn(const Ref<Object>& part, float delay = 0);
  void FadeOut(const Ref<Object>& part);

 private:
  /// Draws the part of the row that differs between the kinds of task, as it stands while the task is open.
  virtual void SetupProgress() = 0;
  /// Follows a change of progress while the level is not yet marked completed.
  virtual void UpdateProgress() = 0;

  void OnUpdateProgress(const Bundle& bundle);
  void StopFollowingProgress();

  void ShowTask(const TasksSetup& tasksSetup);
  void ShowRewards();
  void AllowTaking(bool allowed);
  void SetViewRewardTaken();
  void SetViewRewardTakenAnimated();

  bool IsLastLevel() const;
  void ScheduleProRewardAndNextLevel();

  Ref<const Task> _task;
  Ref<TaskItemView> _view;
  std::vector<Tween> _tweens;
  bool _hasPass = false;
  bool _collecting = false;
};

}  // namespace Korvane::Gushmore
