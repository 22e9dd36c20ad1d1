#pragma once

#include <cstdint>

#include "progression/task_list/task_item_controller.h"

namespace Korvane::Gushmore {

/// The row of a task with a target: a bar that fills, and finishes the row once it is full.
class CollectingTaskItemController final : public TaskItemController {
 public:
  explicit CollectingTaskItemController(const CollectingTask& task)
      : TaskItemController(task), _finishCount(task.FinishCount()) {}

 private:
  void SetupProgress() override;
  void UpdateProgress() override;
  void SetViewTaskFinished() override;

  std::int64_t Progress() const;
  void WriteProgress() const;

  std::int64_t _finishCount;
  Tween _fill;
};

}  // namespace Korvane::Gushmore
