/*
 * Registers a task row's widgets under the names that its template uses, and passes on requests to
 * recount the badge. The row decides nothing itself: a controller draws on these fields and takes
 * its leave through `OnDisableHandler`.
 */
#include "progression/task_list/task_item_view.h"

#include "core/boot/in_game_services_handler.h"
#include "locations/scene/common_location_controller.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(TaskItemView);

void TaskItemView::Declare(Fields& fields) {
  fields("taskPanel", TaskPanel)("productTypeIcon", ProductTypeIcon)("taskText", taskText);
  fields("levelController", LevelController);
  fields("collectingTaskElements", CollectingTaskElements)("progressImage", ProgressImage);
  fields("progressText", progressText)("notCompletedText", NotCompletedText)("completedText", CompletedText);
  fields("completedBorder", CompletedBorder);
  fields("rewardElements", RewardElements)("takeRewardButton", TakeRewardButton)("takeRewardLabel", takeRewardLabel);
  fields("rewardIcon", RewardIcon)("rewardCountText", rewardCountText)("acceptedRewardIcon", AcceptedRewardIcon);
  fields("vipElements", VipElements)("proButton", PROButton)("vipRewardIcon", VipRewardIcon);
  fields("vipRewardCountText", vipRewardCountText)("lockIcon", lockIcon);
}

void TaskItemView::CheckCompleteTasks() {
  // The location controller is looked up on every call and may be missing. Nothing is recounted
  // then, so callers such as `TaskNotice::FillBanner` need no check of their own.
  if (const auto location = InGameServicesHandler::Instance().CommonLocationController()) {
    location->OnCompleteTasksCheck();
  }
}

}  // namespace Korvane::Gushmore
