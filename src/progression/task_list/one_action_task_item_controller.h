#pragma once

#include "progression/task_list/task_item_controller.h"

namespace Korvane::Gushmore {

/// The row of a task that is either done or not.
class OneActionTaskItemController final : public TaskItemController {
 public:
  explicit OneActionTaskItemController(const OneActionTask& task) : TaskItemController(task) {}

 private:
  void SetupProgress() override;
  void UpdateProgress() override;
};

}  // namespace Korvane::Gushmore
