#pragma once

#include <vector>

#include "core/catalogue/kind_row.h"
#include "engine/content/data.h"
#include "engine/render/sprite.h"
#include "progression/tasks/task_product_type.h"

namespace Korvane::Gushmore {

/// The picture of each group of tasks.
class TasksSetup final : public DataAsset {
 public:
  void Declare(Fields& fields) override { fields("task", _views); }

  /// Empty for a group without a row.
  Sprite GetSprite(TaskProductType type) const;

 private:
  using TaskView = KindRow<TaskProductType, Sprite, "icon">;

  std::vector<TaskView> _views;
};

}  // namespace Korvane::Gushmore
