/*
 * Drives the bar and the "progress / target" text of a counting task. The text changes at once
 * while the bar glides after it, and the row turns to finished when the glide ends.
 */
#include "progression/task_list/collecting_task_item_controller.h"

#include <string>

#include "core/text/text_utils.h"
#include "engine/base/format.h"
#include "engine/text/localization.h"
#include "progression/tasks/task_utils.h"

namespace Korvane::Gushmore {
namespace {

constexpr float kFillSeconds = 0.6F;

std::string Short(std::int64_t count) { return TextUtils::FormatShort(static_cast<double>(count)); }

}  // namespace

void CollectingTaskItemController::SetupProgress() {
  Row().CollectingTaskElements->SetAlpha(1);
  Row().ProgressImage->SetFillAmount(GetTask().GetProgress());
  WriteProgress();
}

void CollectingTaskItemController::UpdateProgress() {
  const Ref<Image> bar = Row().ProgressImage;
  // Two fills must not write to the bar together. The new one sets out from where the bar stands,
  // so a fill stopped at 0.3 carries on from 0.3.
  _fill.Kill();
  _fill = Animate(
      Tween::Value(bar->FillAmount(), Clamp01(GetTask().GetProgress()), kFillSeconds, {bar, &Image::SetFillAmount}));
  WriteProgress();
  // The finish hangs on this tween; if a later update kills it, that update attaches it again.
  if (GetTask().IsReachedBy(Progress())) _fill.OnComplete(this, &CollectingTaskItemController::SetViewTaskFinished);
}

void CollectingTaskItemController::SetViewTaskFinished() {
  // Once inactive, the task ignores further progress messages.
  GetTask().SetActive(false);
  TaskItemController::SetViewTaskFinished();
  Row().progressText->SetText("");
  Row().taskText->SetText(Format("{} [{}]", Localization::Translate(EnumName(GetTask().Type())), Short(_finishCount)));
}

std::int64_t CollectingTaskItemController::Progress() const {
  return TaskUtils::GetTaskProgress(GetTask().Type(), GetTask().Level());
}

void CollectingTaskItemController::WriteProgress() const {
  Row().progressText->SetText(Format("<color=#EF8D1F>{}</color> / {}", Short(Progress()), Short(_finishCount)));
}

}  // namespace Korvane::Gushmore
