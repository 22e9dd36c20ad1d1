#pragma once

#include "engine/scene/component.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "progression/task_list/task_level_controller.h"

namespace Korvane::Gushmore {

/// The widgets of one row of the task list. Whichever `TaskItemController` holds the row draws on them.
class TaskItemView final : public Component {
 public:
  void Declare(Fields& fields) override;

  /// Has the location recount the badge of its tasks button.
  static void CheckCompleteTasks();

  Ref<Object> taskPanel;
  Ref<Image> productTypeIcon;
  Ref<Text> taskText;
  Ref<TaskLevelController> levelController;

  Ref<Object> collectingTaskElements;
  Ref<Image> progressImage;
  Ref<Text> progressText;
  Ref<Object> notCompletedText;
  Ref<Object> completedText;
  Ref<Object> completedBorder;

  Ref<Object> rewardElements;
  Ref<Button> takeRewardButton;
  Ref<Object> takeRewardLabel;
  Ref<Image> rewardIcon;
  Ref<Text> rewardCountText;
  Ref<Object> acceptedRewardIcon;

  Ref<Object> vipElements;
  Ref<Button> proButton;
  Ref<Image> vipRewardIcon;
  Ref<Text> vipRewardCountText;
  Ref<Object> lockIcon;

  Action OnDisableHandler;

 private:
  void OnDisable() override { OnDisableHandler(); }
};

}  // namespace Korvane::Gushmore
