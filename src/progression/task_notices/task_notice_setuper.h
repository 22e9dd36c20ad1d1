#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/text/text.h"
#include "engine/widgets/image.h"
#include "progression/tasks/task.h"

namespace Korvane::Gushmore {

/// A scene's task banner. It lends itself to the `TaskNotice` for as long as it is active.
class TaskNoticeSetuper final : public Component {
 public:
  void Declare(Fields& fields) override;

  /// What scales in and out.
  Ref<Object> Background() const { return _bg; }

  /// The task's name under a title.
  void ShowTitled(const std::string& titleTerm, const Task& task);
  /// The task's name over its bar.
  void ShowProgress(const CollectingTask& task);
  void UpdateProgress(const CollectingTask& task);
  void HidePanels();

 private:
  void OnEnable() override;
  void OnDisable() override;

  Ref<Object> _bg;
  Ref<Object> _completeTaskNotice;
  Ref<Object> _inProgressTaskNotice;
  Ref<Text> _titleComplete;
  Ref<Text> _textTaskComplete;
  Ref<Text> _textTaskProgress;
  Ref<Text> _progressTextTask;
  Ref<Image> _progressFillBar;
};

}  // namespace Korvane::Gushmore
