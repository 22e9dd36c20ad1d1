/*
 * Puts a task's texts and progress on the banner of one scene. It hands itself to the `TaskNotice`
 * when enabled and has it hide the banner when disabled; from then on `TaskNotice` decides what is
 * shown and when. Both steps are skipped if there is no `TaskNotice`.
 */
#include "progression/task_notices/task_notice_setuper.h"

#include "core/boot/context.h"
#include "core/text/text_utils.h"
#include "progression/task_notices/task_notice.h"
#include "progression/tasks/task_utils.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(TaskNoticeSetuper);

void TaskNoticeSetuper::Declare(Fields& fields) {
  fields("bg", _bg)("completeTaskNotice", _completeTaskNotice)("inProgressTaskNotice", _inProgressTaskNotice);
  fields("titleComplete", _titleComplete)("textTaskComplete", _textTaskComplete);
  fields("textTaskProgress", _textTaskProgress)("progressTextTask", _progressTextTask);
  fields("progressFillBar", _progressFillBar);
}

void TaskNoticeSetuper::OnEnable() {
  if (const auto notice = Context::Find<TaskNotice>()) notice->SetupOnSceneLoad(this);
}

void TaskNoticeSetuper::OnDisable() {
  if (const auto notice = Context::Find<TaskNotice>()) notice->SetHiden();
}

void TaskNoticeSetuper::ShowTitled(const std::string& titleTerm, const Task& task) {
  _titleComplete->SetTerm(titleTerm);
  _textTaskComplete->SetTerm(EnumName(task.Type()));
  _completeTaskNotice->SetActive(true);
}

void TaskNoticeSetuper::ShowProgress(const CollectingTask& task) {
  _textTaskProgress->SetTerm(EnumName(task.Type()));
  // Fills the bar and the count before the panel appears, so that it does not open with the values
  // of the previous task.
  UpdateProgress(task);
  _inProgressTaskNotice->SetActive(true);
}

// Also called on every fixed step while the notice is up. With 50 of 200 collected, the bar gets
// 0.25 and the text is made from 50 and 200.
void TaskNoticeSetuper::UpdateProgress(const CollectingTask& task) {
  const auto progress = static_cast<double>(TaskUtils::GetTaskProgress(task.Type(), task.Level()));
  _progressFillBar->SetFillAmount(task.GetProgress());
  _progressTextTask->SetText(TextUtils::FormatShort(progress) + "/" +
                             TextUtils::FormatShort(static_cast<double>(task.FinishCount())));
}

void TaskNoticeSetuper::HidePanels() {
  _completeTaskNotice->SetActive(false);
  _inProgressTaskNotice->SetActive(false);
}

}  // namespace Korvane::Gushmore
