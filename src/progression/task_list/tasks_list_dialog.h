#pragma once

#include <memory>
#include <vector>

#include "progression/task_list/task_item_controller.h"
#include "ui/dialogs/dialog.h"
#include "ui/lists/optimized_scroll.h"

namespace Korvane::Gushmore {

/// The window that tasks are shown in.
class TaskDialog : public Dialog {};

/// The current level of every task, with its progress and rewards.
class TasksListDialog final : public TaskDialog {
 public:
  void Declare(Fields& fields) override { fields("tasksScroll", _tasksScroll)("tasksSetup", _tasksSetup); }

  /// Refused while a reward is being handed out.
  void CloseTaskDialog();
  /// Turns this task's entry into the level that is now current.
  void NextLevelTaskView(TaskType type);

 private:
  void Start() override;

  void ChangeView(int index, const Ref<Object>& row);
  void Bind(TaskItemController& controller, const Ref<TaskItemView>& view);
  void OpenProKitDescription();

  Ref<OptimizedScroll> _tasksScroll;
  Asset<TasksSetup> _tasksSetup;
  /// In the order of the list.
  std::vector<std::unique_ptr<TaskItemController>> _taskItemControllers;
};

}  // namespace Korvane::Gushmore
