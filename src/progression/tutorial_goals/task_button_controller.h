#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/text/text.h"
#include "engine/widgets/image.h"
#include "engine/widgets/slider.h"
#include "progression/tutorial_goals/old_tasks_container.h"

namespace Korvane::Gushmore {

/// A compact alternative to the banner: the tutorial's goal as a line of text or as a slider.
class TaskButtonController final : public Component {
 public:
  void Declare(Fields& fields) override;

  /// Makes this the current goal and shows it, unless it is completed.
  void SetupTask(const OldTask& task);
  /// Does nothing for a goal that the button does not know.
  void SetupTask(TaskType type);

 private:
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

  void UpdateTask();
  void ShowView(TaskViewType view);
  void ShowValue();

  Ref<Text> _taskDesc;
  Ref<Object> _stringTask;
  Ref<Object> _progressTask;
  Ref<Slider> _slider;
  Ref<Text> _progress;
  Ref<Image> _productImage;
  Sprite _moneySprite;
  Sprite _oilSprite;
  std::optional<OldTask> _task;
};

}  // namespace Korvane::Gushmore
