#include "progression/task_list/tasks_setup.h"

#include <algorithm>

namespace Korvane::Gushmore {

GUSHMORE_DATA(TasksSetup);

Sprite TasksSetup::GetSprite(TaskProductType type) const {
  const auto view = std::ranges::find(_views, type, &TaskView::type);
  return view != _views.end() ? view->icon : Sprite();
}

}  // namespace Korvane::Gushmore
