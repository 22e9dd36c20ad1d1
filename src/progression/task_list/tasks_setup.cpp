/*
 * Looks up a task group's picture in the rows of the asset, matching on their type.
 */
#include "progression/task_list/tasks_setup.h"

#include "core/catalogue/find_or_empty.h"

namespace Korvane::Gushmore {

GUSHMORE_DATA(TasksSetup);

Sprite TasksSetup::GetSprite(TaskProductType type) const { return FindOrEmpty(_views, &TaskView::type, type).value; }

}  // namespace Korvane::Gushmore
