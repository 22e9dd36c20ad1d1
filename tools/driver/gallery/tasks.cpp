/*
 * Registers views of the task list at several scroll positions, the completion notice and the
 * current goal. List views go through OpenList, and Scroll adds wheel movement to it. The goal
 * views start from the early preset and set the wallet or the current task themselves.
 */
#include "core/boot/context.h"
#include "core/messaging/messenger.h"
#include "core/wallet/counter_manager.h"
#include "driver/gallery.h"
#include "engine/content/template.h"
#include "engine/scene/scenes.h"
#include "progression/tasks/task_utils.h"
#include "progression/tasks/tasks_container.h"
#include "progression/tutorial_goals/tutor_notice_controller.h"

namespace Korvane::Gushmore {
namespace {

void OpenList(Driver& driver) {
  driver.Tap("tasksButton");
  driver.Wait(0.3);
}

void Scroll(Driver& driver, float notches) {
  OpenList(driver);
  // Negative notches move towards the end of the list: -8 shows tasks further down, and -200 is
  // meant to overshoot so that the list stops at its end.
  driver.Wheel({360, 700}, notches);
  driver.Wait(1);
}

// Marks the sea task as both completed and rewarded, so that it counts as finished and has no
// prize waiting.
void FinishWithTheSea() {
  TaskUtils::SetCompleted(TaskType::TASK_OPEN_SEA_LOCATION, 1, true);
  TaskUtils::SetRewardTaken(TaskType::TASK_OPEN_SEA_LOCATION, 1, true);
}

void AnnounceCompletion(Driver& driver) {
  const Task& task = TasksContainer::Get(TaskType::TASK_PASSIVE_UNDERWATER);
  // The task is made inactive before the broadcast, so listeners already find it so.
  task.SetActive(false);
  Messenger::Broadcast(MessengerKeys::NOTICE_TASK_COMPLETE, Bundle().Set(MessengerKeys::TASK, Ref<const Task>(&task)));
  driver.Wait(0.5);
}

void ShowGoal(Driver& driver) {
  constexpr double kSavedUp = 90;
  CounterManager& wallet = Context::Wallet();
  // Sets the balance by adding the difference: from 250 it adds -160, and from 40 it adds 50,
  // ending at 90 either way.
  wallet.AppendCounterValue(CounterType::MONEY, kSavedUp - wallet.GetCounterValue(CounterType::MONEY));
  TutorNoticeController().SetNotice(TaskType::BUY_DESERT);
  driver.Wait(0.5);
}

void ShowGoalButton(Driver&) {
  // The current task is set before the button is created, so the button can find its goal as it
  // comes up.
  TaskUtils::SetCurrentTask(TaskType::COLLECT_200_MONEY);
  Template("tasks/goal_button").Instantiate(Scenes::FindNamed("taskBannerAnchor"));
}

const bool kAdded[] = {
    Gallery::Add({.name = "tasks_list", .open = OpenList}),
    Gallery::Add({.name = "tasks_list_open", .open = [](Driver& driver) { Scroll(driver, -8); }}),
    Gallery::Add(
        {.name = "tasks_list_end", .open = [](Driver& driver) { Scroll(driver, -200); }, .prepare = FinishWithTheSea}),
    Gallery::Add({.name = "tasks_notice", .open = AnnounceCompletion}),
    Gallery::Add({.name = "tasks_goal", .preset = "early", .open = ShowGoal}),
    Gallery::Add({.name = "tasks_goal_button", .preset = "early", .open = ShowGoalButton}),
};

}  // namespace
}  // namespace Korvane::Gushmore
