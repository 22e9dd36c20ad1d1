/*
 * Shows queued task notices one after another on the banner of the current scene. `SetupQueue`
 * filters and appends, `FixedUpdate` times the front entry, and `Setup` fills the banner from it.
 * The state goes from Hidden to Shown to Hiding and back, and a new notice starts only from
 * Hidden. An infinite time marks the tutorial's goal, of which the queue holds at most one.
 */
#include "progression/task_notices/task_notice.h"

#include <algorithm>
#include <cmath>

#include "core/boot/context.h"
#include "engine/base/game_time.h"
#include "progression/task_list/task_item_view.h"
#include "progression/task_notices/task_notice_setuper.h"
#include "progression/tasks/task_utils.h"

namespace Korvane::Gushmore {
namespace {

constexpr float kDefaultSeconds = 3;
constexpr float kPauseSeconds = 1.25F;
constexpr float kScaleSeconds = 0.25F;
constexpr float kShownScale = 0.95F;

bool WasAnnounced(const Task& task) { return TaskUtils::IsCompleteShown(task.Type(), task.Level()); }

}  // namespace

GUSHMORE_COMPONENT(TaskNotice);

void TaskNotice::Awake() {
  // Queued tasks describe progress in the save that was replaced, so they are dropped along with
  // the banner.
  Context::OnSaveReplaced().Add(this, [this] {
    _taskOrder.clear();
    SetHiden();
  });
}

void TaskNotice::SetupQueue(const Bundle& bundle) {
  const auto task = bundle.Get<Ref<const Task>>(MessengerKeys::TASK);
  if (!task || std::ranges::count(_taskOrder, task, &TaskElement::task) > 0) return;
  // A completed task is worth a notice only while its reward waits and its completion has not been
  // announced.
  if (!task->IsActive() && (task->IsRewardTaken() || WasAnnounced(*task))) return;

  const float time = bundle.HasValue(MessengerKeys::TIME) ? bundle.Get<float>(MessengerKeys::TIME) : kDefaultSeconds;
  if (std::isinf(time)) RemoveGoal();
  _taskOrder.push_back({task, time});
}

void TaskNotice::RemoveGoal() {
  const auto goal = std::ranges::find_if(_taskOrder, [](const TaskElement& it) { return std::isinf(it.time); });
  if (goal != _taskOrder.end()) RemoveTask(goal->task->Type());
}

void TaskNotice::RemoveTask(TaskType type) {
  const auto matches = [type](const TaskElement& element) { return element.task->Type() == type; };
  // Must run before the erase, while the front is still the notice on screen.
  if (!_taskOrder.empty() && matches(_taskOrder.front())) Hide();
  std::erase_if(_taskOrder, matches);
}

void TaskNotice::SetupOnSceneLoad(const Ref<TaskNoticeSetuper>& banner) {
  // The front entry survived the last scene, so it is shown again here with its full time and
  // without waiting for the pause.
  _banner = banner;
  SetHiden();
  Setup();
}

void TaskNotice::FixedUpdate() {
  if (_taskOrder.empty()) return;
  // The delay runs only while the banner is hidden and something is queued. It is reset to 1.25
  // seconds as a notice starts, so that pause falls after the notice has gone.
  if (_state == State::Hidden && (_delay -= Time::kFixedStepSeconds) <= 0) {
    _delay = kPauseSeconds;
    Setup();
  }
  if (_state != State::Shown) return;

  const Ref<const Task>& shown = _taskOrder.front().task;
  if (const auto collecting = shown.As<const CollectingTask>()) _banner->UpdateProgress(*collecting);
  // A goal that the tutorial drops while it is up has nobody left to take it down.
  if (std::isinf(_timeToShow) && !shown->IsActive()) _timeToShow = 0;
  // Infinity minus a step is still infinity, so a goal never runs out by itself.
  _timeToShow -= Time::kFixedStepSeconds;
  if (_timeToShow > 0) return;
  _taskOrder.erase(_taskOrder.begin());
  Hide();
}

void TaskNotice::Setup() {
  if (!_banner || _taskOrder.empty()) return;
  if (FillBanner(*_taskOrder.front().task)) {
    ShowNoticeTask();
  } else {
    // A stale entry is dropped without being shown. The state stays Hidden, so the next entry gets
    // its turn when the delay runs out.
    _taskOrder.erase(_taskOrder.begin());
  }
}

bool TaskNotice::FillBanner(const Task& task) {
  if (!task.IsActive()) {
    if (task.IsRewardTaken()) return false;
    _banner->ShowTitled("TASK_COMPLETED", task);
    TaskUtils::SetIsCompleteShown(task.Type(), true, task.Level());
    TaskItemView::CheckCompleteTasks();
  } else if (const auto* collecting = dynamic_cast<const CollectingTask*>(&task)) {
    if (WasAnnounced(task)) return false;
    _banner->ShowProgress(*collecting);
  } else {
    _banner->ShowTitled("TASK_DONT_COMPLETED", task);
  }
  return true;
}

void TaskNotice::ShowNoticeTask() {
  const auto& [task, time] = _taskOrder.front();
  _state = State::Shown;
  // Nobody will come to remove a goal that was dropped silently.
  _timeToShow = std::isinf(time) && !task->IsActive() ? kDefaultSeconds : time;
  _scaling = Tween::Scale(_banner->Background(), kShownScale, kScaleSeconds).Ease(Ease::OutQuint);
}

void TaskNotice::Hide() {
  if (_state != State::Shown) return;
  _state = State::Hiding;
  // Stops the opening animation if it is still running, as both scale the same background.
  _scaling.Kill();
  _scaling =
      Tween::Scale(_banner->Background(), 0, kScaleSeconds).Ease(Ease::InCubic).OnComplete(this, &TaskNotice::SetHiden);
}

void TaskNotice::SetHiden() {
  // Set before the banner check, so that the state is right even when no banner has registered
  // yet.
  _state = State::Hidden;
  _scaling.Kill();
  if (!_banner) return;
  _banner->Background()->SetScale(0);
  _banner->HidePanels();
}

}  // namespace Korvane::Gushmore
