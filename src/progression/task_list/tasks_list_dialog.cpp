/*
 * Runs the task window: it keeps one controller for each sorted task and lends the controllers the
 * few rows that the scroll reuses. `ChangeView` moves a row to another controller as the list
 * scrolls, and `NextLevelTaskView` swaps a controller when its task moves on a level. A controller
 * may therefore have no row at a given moment.
 */
#include "progression/task_list/tasks_list_dialog.h"

#include <algorithm>
#include <stdexcept>

#include "core/analytics/amplitude_event_sender.h"
#include "core/analytics/amplitude_events_keys.h"
#include "core/boot/context.h"
#include "core/premium/prem_kit_type.h"
#include "core/premium/prem_purchase_utils.h"
#include "core/premium/prem_purchases_setup.h"
#include "progression/task_list/collecting_task_item_controller.h"
#include "progression/task_list/one_action_task_item_controller.h"
#include "progression/task_list/task_order.h"
#include "progression/tasks/task_refresher.h"
#include "progression/tasks/tasks_container.h"
#include "shop/premium/shop_page_type.h"
#include "ui/dialogs/oil_dialogs_container.h"

namespace Korvane::Gushmore {
namespace {

constexpr const char* kTemplate = "dialogs/tasks/TaskDialog";

// The task's dynamic type picks the controller. A new kind of task needs a branch here, or opening
// the list throws.
std::unique_ptr<TaskItemController> CreateTaskController(const Task& task) {
  if (const auto* oneAction = dynamic_cast<const OneActionTask*>(&task)) {
    return std::make_unique<OneActionTaskItemController>(*oneAction);
  }
  if (const auto* collecting = dynamic_cast<const CollectingTask*>(&task)) {
    return std::make_unique<CollectingTaskItemController>(*collecting);
  }
  throw std::logic_error("[TasksListDialog] task has wrong type");
}

}  // namespace

GUSHMORE_COMPONENT(TasksListDialog);

Ref<TaskDialog> OilDialogsContainer::ShowTasksDialog() { return Open<TaskDialog>(kTemplate); }
Ref<TasksListDialog> OilDialogsContainer::ShowTasksListDialog() { return Open<TasksListDialog>(kTemplate); }

void TasksListDialog::Start() {
  Dialog::Start();
  // The handlers already on the button are dropped, so that a click goes through
  // `CloseTaskDialog`, which can refuse it.
  CloseButton()->OnClick.Clear();
  CloseButton()->OnClick.Add(this, &TasksListDialog::CloseTaskDialog);

  for (const Ref<const Task>& task : SortTasks(TasksContainer::GetCurrentTasksList())) {
    _taskItemControllers.push_back(CreateTaskController(*task));
  }
  // Comes after the controllers are made and before the scroll starts, because `ChangeView` looks
  // the controllers up by index.
  _tasksScroll->OnVisibilityChanged.Add(this, &TasksListDialog::ChangeView);
  _tasksScroll->StartScroll(static_cast<int>(_taskItemControllers.size()));
  Context::Analytics().SendEvent(AmplitudeEventsKeys::ui_tasks_show);
}

void TasksListDialog::CloseTaskDialog() {
  if (std::ranges::none_of(_taskItemControllers, &TaskItemController::IsPlayingAnimation)) Hide();
}

void TasksListDialog::ChangeView(int index, const Ref<Object>& row) {
  const Ref<TaskItemView> view = row->Get<TaskItemView>();
  // The row may still belong to the controller of an entry that scrolled away. That one has to let
  // go first, or two controllers would drive the same widgets.
  for (const auto& controller : _taskItemControllers) {
    if (controller->View() == view) controller->RemoveListening();
  }
  Bind(*_taskItemControllers.at(index), view);
}

void TasksListDialog::Bind(TaskItemController& controller, const Ref<TaskItemView>& view) {
  controller.SetupView(view, {this, &TasksListDialog::OpenProKitDescription}, *_tasksSetup);
}

void TasksListDialog::NextLevelTaskView(TaskType type) {
  const auto entry = std::ranges::find(_taskItemControllers, type, [](const auto& it) { return it->GetTask().Type(); });
  if (entry == _taskItemControllers.end()) return;

  const Task& next = TasksContainer::Get(type);
  // Read before the old controller is replaced, since the new one starts without a row. It is null
  // while the entry is scrolled out of sight, and then only the controller changes.
  const Ref<TaskItemView> view = (*entry)->View();
  (*entry)->RemoveListening();
  *entry = CreateTaskController(next);
  if (view) {
    Bind(**entry, view);
    // Lights the finished levels at once and pops the new one. For level 3, two pips are set and
    // the third is animated.
    view->LevelController->SetLevel(next.Level() - 1);
    view->LevelController->NextLevel();
  }
  TaskRefresher::RefreshTask(type);
  TaskItemView::CheckCompleteTasks();
}

void TasksListDialog::OpenProKitDescription() {
  if (PremPurchaseUtils::IsPurchased(PremPurchaseType::PRO_KIT)) return;
  Dialogs().ShowPremKitInfoDialog(PremKitType::PRO, PremPurchasesSetup::Instance().Get(PremPurchaseType::PRO_KIT),
                                  ShopPageType::KITS);
}

}  // namespace Korvane::Gushmore
