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

  Ref<Object> TaskPanel;
  Ref<Image> ProductTypeIcon;
  Ref<Text> taskText;
  Ref<TaskLevelController> LevelController;

  Ref<Object> CollectingTaskElements;
  Ref<Image> ProgressImage;
  Ref<Text> progressText;
  Ref<Object> NotCompletedText;
  Ref<Object> CompletedText;
  Ref<Object> CompletedBorder;

  Ref<Object> RewardElements;
  Ref<Button> TakeRewardButton;
  Ref<Object> takeRewardLabel;
  Ref<Image> RewardIcon;
  Ref<Text> rewardCountText;
  Ref<Object> AcceptedRewardIcon;

  Ref<Object> VipElements;
  Ref<Button> PROButton;
  Ref<Image> VipRewardIcon;
  Ref<Text> vipRewardCountText;
  Ref<Object> lockIcon;

  Action OnDisableHandler;

 private:
  void OnDisable() override { OnDisableHandler(); }
};

}  // namespace Korvane::Gushmore
