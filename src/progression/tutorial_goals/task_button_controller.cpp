/*
 * Shows the current tutorial goal on a small button, as a line of text or as a slider, and
 * completes slider goals itself. Start passes the current goal to SetupTask, which keeps a copy in
 * _task and picks the view. While the component is enabled, the messages it listens to call
 * UpdateTask, which reads the amount anew and compares it with the target. _task stays empty until
 * a goal has been set up, and ShowValue may run only after that.
 */
#include "progression/tutorial_goals/task_button_controller.h"

#include "core/boot/context.h"
#include "core/messaging/messenger.h"
#include "core/wallet/counter_manager.h"
#include "engine/base/format.h"
#include "extraction/upgrades/machine_upgrade_utils.h"
#include "progression/tasks/task_utils.h"

namespace Korvane::Gushmore {
namespace {

// Pumps are measured by the number of upgrades, not by a wallet counter. A product without a case
// reads as 0.
double AmountOf(TaskProductType product) {
  switch (product) {
    case TaskProductType::MONEY:
      return Context::Wallet().GetCounterValue(CounterType::MONEY);
    case TaskProductType::OIL:
      return Context::Wallet().GetCounterValue(CounterType::OIL);
    case TaskProductType::PUMP_BASIC:
      return static_cast<double>(MachineUpgradeUtils::GetUpgradesCount());
    default:
      return 0;
  }
}

}  // namespace

GUSHMORE_COMPONENT(TaskButtonController);

void TaskButtonController::Declare(Fields& fields) {
  fields("taskDesc", _taskDesc)("stringTask", _stringTask)("progressTask", _progressTask)("slider", _slider);
  fields("progress", _progress)("productImage", _productImage)("moneySprite", _moneySprite)("oilSprite", _oilSprite);
}

void TaskButtonController::OnEnable() {
  for (const auto key : {MessengerKeys::PRODUCTS_CHANGED, MessengerKeys::MONEY_CHANGED, MessengerKeys::TASK_COMPLETED,
                         MessengerKeys::MACHINE_UPGRADES_COUNT}) {
    Messenger::AddListener(key, this, &TaskButtonController::UpdateTask);
  }
}

void TaskButtonController::OnDisable() { Messenger::RemoveListeners(this); }

void TaskButtonController::Start() {
  ShowView(TaskViewType::NONE);
  if (const TaskType goal = TaskUtils::GetCurrentTask(); goal != TaskType::NONE) SetupTask(goal);
}

void TaskButtonController::SetupTask(TaskType type) {
  if (const auto task = OldTasksContainer::Get(type)) SetupTask(*task);
}

void TaskButtonController::SetupTask(const OldTask& task) {
  // Leaving before any assignment keeps the previous goal, if there is one, both current and on
  // show.
  if (TaskUtils::IsCompleted(task.type, 1)) return;
  // UpdateTask hides the view when this copy and the current goal differ, so the two are set
  // together.
  _task = task;
  TaskUtils::SetCurrentTask(task.type);
  ShowView(task.viewType);
  *task.taskKey != '\0' ? _taskDesc->SetTerm(task.taskKey) : _taskDesc->SetText("");

  // There are sprites for money and oil only. Other products would get the oil sprite, so the
  // image is hidden for them below.
  const bool isMoney = task.productType == TaskProductType::MONEY;
  _productImage->SetSprite(isMoney ? _moneySprite : _oilSprite);
  _productImage->SetActive(task.viewType != TaskViewType::NONE &&
                           (isMoney || task.productType == TaskProductType::OIL));
  if (task.viewType != TaskViewType::PROGRESS) return;
  _slider->SetRange(0, static_cast<float>(task.taskProductsValue));
  ShowValue();
}

void TaskButtonController::UpdateTask() {
  // The current goal can be changed from elsewhere, and a stale copy must not go on counting or be
  // completed.
  if (!_task || _task->type != TaskUtils::GetCurrentTask()) return ShowView(TaskViewType::NONE);
  if (_task->viewType != TaskViewType::PROGRESS) return;
  ShowValue();
  // With a target of 20, an amount of 19 stops here, while 20 or more goes on to complete the
  // goal.
  if (_slider->Value() < _slider->Max()) return;
  TaskUtils::SetCompleted(_task->type, 1, true);
  ShowView(TaskViewType::NONE);
}

void TaskButtonController::ShowView(TaskViewType view) {
  _stringTask->SetActive(view == TaskViewType::TEXT);
  _progressTask->SetActive(view == TaskViewType::PROGRESS);
  if (view == TaskViewType::NONE) _productImage->SetActive(false);
}

void TaskButtonController::ShowValue() {
  // Slider and label take the same whole number, so they cannot disagree: 7 of 10 puts the slider
  // at 7 and the label at "7/10".
  const int value = Saturate<int>(AmountOf(_task->productType));
  _slider->SetValue(static_cast<float>(value));
  _progress->SetText(Format("{}/{}", value, _task->taskProductsValue));
}

}  // namespace Korvane::Gushmore
