#include "progression/task_list/task_item_view.h"

#include "core/boot/in_game_services_handler.h"
#include "locations/scene/common_location_controller.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(TaskItemView);

void TaskItemView::Declare(Fields& fields) {
  fields("taskPanel", taskPanel)("productTypeIcon", productTypeIcon)("taskText", taskText);
  fields("levelController", levelController);
  fields("collectingTaskElements", collectingTaskElements)("progressImage", progressImage);
  fields("progressText", progressText)("notCompletedText", notCompletedText)("completedText", completedText);
  fields("completedBorder", completedBorder);
  fields("rewardElements", rewardElements)("takeRewardButton", takeRewardButton)("takeRewardLabel", takeRewardLabel);
  fields("rewardIcon", rewardIcon)("rewardCountText", rewardCountText)("acceptedRewardIcon", acceptedRewardIcon);
  fields("vipElements", vipElements)("proButton", proButton)("vipRewardIcon", vipRewardIcon);
  fields("vipRewardCountText", vipRewardCountText)("lockIcon", lockIcon);
}

void TaskItemView::CheckCompleteTasks() {
  if (const auto location = InGameServicesHandler::Instance().CommonLocationController()) {
    location->OnCompleteTasksCheck();
  }
}

}  // namespace Korvane::Gushmore
