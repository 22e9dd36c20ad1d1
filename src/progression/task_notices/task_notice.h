#pragma once

#include <vector>

#include "core/boot/boot_component.h"
#include "core/messaging/bundle.h"
#include "engine/animation/tween.h"
#include "progression/tasks/task.h"

namespace Korvane::Gushmore {

class TaskNoticeSetuper;

/// The queue of task notices, which outlives scenes and is shown one at a time on each scene's banner.
class TaskNotice final : public BootComponent<TaskNotice> {
 public:
  /// Queues the payload's `TASK` for its `TIME`. An endless notice is the tutorial's goal, and replaces the last goal.
  void SetupQueue(const Bundle& bundle);
  void RemoveTask(TaskType type);

  /// Scales the banner away. The notice stays in the queue, here and in `SetHiden`.
  void Hide();
  /// Takes the banner away at once.
  void SetHiden();
  void SetupOnSceneLoad(const Ref<TaskNoticeSetuper>& banner);

 private:
  enum class State { Hidden, Shown, Hiding };

  /// A notice that waits or is on screen.
  struct TaskElement {
    Ref<const Task> task;
    float time;
  };

  void Awake() override;
  void FixedUpdate() override;

  void RemoveGoal();
  void Setup();
  /// False when the task has nothing to announce any more.
  bool FillBanner(const Task& task);
  void ShowNoticeTask();

  /// Oldest first; the front is the one on screen.
  std::vector<TaskElement> _taskOrder;
  Ref<TaskNoticeSetuper> _banner;
  State _state = State::Hidden;
  Tween _scaling;
  float _timeToShow = 0;
  float _delay = 0;
};

}  // namespace Korvane::Gushmore
