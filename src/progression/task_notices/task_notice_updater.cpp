/*
 * Subscribes to the notice messages and turns them into calls on `TaskNotice`.
 */
#include "progression/task_notices/task_notice_updater.h"

#include "core/messaging/messenger.h"
#include "progression/task_notices/task_notice.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(TaskNoticeUpdater);

void TaskNoticeUpdater::Awake() {
  const Ref<TaskNotice> notice = Get<TaskNotice>();
  for (const auto key : {MessengerKeys::NOTICE, MessengerKeys::NOTICE_TASK_COMPLETE}) {
    Messenger::AddListener(key, this, [notice](const Bundle& bundle) { notice->SetupQueue(bundle); });
  }
  Messenger::AddListener(MessengerKeys::NOTICE_REMOVE_TASK, this, [notice](const Bundle& bundle) {
    notice->RemoveTask(bundle.Get<TaskType>(MessengerKeys::TASK_TYPE));
    // This also takes down a notice of another type. That one keeps its place at the front and
    // returns after the pause.
    notice->Hide();
  });
}

}  // namespace Korvane::Gushmore
