/*
 * Binds a task level to a row lent by the list, follows its progress through messages and pays its
 * rewards. SetupView lets go of the former row, draws the open state, then lays the finished and
 * taken states over it. The changes of look are mostly tweens kept in _tweens, completed at once
 * after drawing and killed when the row is given back. Taking a reward credits the ordinary part
 * immediately; the VIP part and the step to the next level follow from a delayed callback that can
 * outlive this controller and its row.
 */
#include "progression/task_list/task_item_controller.h"

#include <utility>

#include "casino/prizes/prizes_icons.h"
#include "core/adverts/ads_helper.h"
#include "core/audio/play_sound.h"
#include "core/boot/context.h"
#include "core/grants/prize_utils.h"
#include "core/messaging/messenger.h"
#include "core/premium/prem_purchase_utils.h"
#include "core/rewards/owed_rewards.h"
#include "core/scheduling/delayed_callback.h"
#include "core/text/text_utils.h"
#include "engine/scene/scenes.h"
#include "progression/task_list/tasks_list_dialog.h"
#include "progression/tasks/task_utils.h"
#include "progression/tasks/tasks_container.h"
#include "ui/flights/animation_source.h"

namespace Korvane::Gushmore {
namespace {

constexpr float kDimmed = 0.5F;
constexpr float kProRewardDelay = 1;
constexpr float kFlightSeconds = 0.7F;

void ShowReward(const TaskReward& reward, Image& icon, Text& amount) {
  icon.SetSprite(PrizesIcons::Of(reward.prizeType));
  amount.SetText(TextUtils::FormatShort(static_cast<double>(reward.rewardAmount)));
}

void Credit(const TaskReward& reward) { PrizeUtils::ApplyPrize(reward.prizeType, reward.rewardAmount); }

/// Without a row there is only the sound.
void PlayAnimation(const TaskReward& reward, const Ref<TaskItemView>& row) {
  PlaySound("pick_up_task_variant_2", 0.5F);
  if (!row) return;
  // If no counter for this prize is found in the scene, the flight goes to the object tagged
  // "map".
  const Ref<Object> counter = Scenes::FindTagged(PrizeUtils::GetTagByPrizeType(reward.prizeType));
  Context::AnimationSource().AnimateObject({.path = AnimationType::ArcAnimation,
                                            .prize = reward.prizeType,
                                            .from = row->RewardIcon->GetObject()->Position(),
                                            .target = counter ? counter : Scenes::FindTagged("map"),
                                            .time = kFlightSeconds,
                                            .amount = reward.rewardAmount,
                                            .delay = kFlightSeconds});
}

}  // namespace

void TaskItemController::SetupView(const Ref<TaskItemView>& view, Action onProButtonClick,
                                   const TasksSetup& tasksSetup) {
  // Must come before _view is replaced, since it detaches the handlers from the old row and kills
  // the tweens that still write to it.
  RemoveListening();
  _view = view;
  if (!_view) return;

  for (const auto key : {MessengerKeys::TASK_COMPLETED, MessengerKeys::TASK_PROGRESS_UPDATED}) {
    Messenger::AddListener(key, this, &TaskItemController::OnUpdateProgress);
  }
  // A disabled row stops receiving progress; a later SetupView subscribes again.
  _view->OnDisableHandler = {this, &TaskItemController::StopFollowingProgress};
  _view->TakeRewardButton->OnClick.Add(this, &TaskItemController::TakeReward);
  SetupProKitButton(std::move(onProButtonClick));

  _hasPass = PremPurchaseUtils::IsPurchased({PremPurchaseType::PRO_KIT, PremPurchaseType::VIP});
  ShowTask(tasksSetup);
  ShowRewards();
  SetupProgress();
  // The order matters: a taken task is normally finished too, so the finished look switches the
  // take button on and the taken look then switches it off.
  if (!_task->IsActive()) SetViewTaskFinished();
  if (_task->IsRewardTaken()) SetViewRewardTaken();
  // A row that has just been scrolled in shows its state at once.
  for (const Tween& tween : std::exchange(_tweens, {})) tween.Complete();
}

void TaskItemController::SetupProKitButton(Action onClick) {
  _view->PROButton->OnClick.Clear();
  _view->PROButton->OnClick.Add(std::move(onClick));
}

void TaskItemController::RemoveListening() {
  StopFollowingProgress();
  // Killed and not completed, so that no further change reaches a row which may soon show another
  // task.
  for (const Tween& tween : std::exchange(_tweens, {})) tween.Kill();
  if (!_view) return;
  _view->OnDisableHandler = nullptr;
  _view->TakeRewardButton->OnClick.RemoveAll(this);
  _view = nullptr;
}

void TaskItemController::StopFollowingProgress() { Messenger::RemoveListeners(this); }

void TaskItemController::OnUpdateProgress(const Bundle& bundle) {
  // The message is matched by type, not by level; IsActive keeps a finished level from reacting to
  // progress made for the next one.
  if (bundle.Get<TaskType>(MessengerKeys::TASK_TYPE) == _task->Type() && _task->IsActive()) UpdateProgress();
}

void TaskItemController::ShowTask(const TasksSetup& tasksSetup) {
  const Sprite icon = tasksSetup.GetSprite(_task->ProductType());
  _view->ProductTypeIcon->SetSprite(icon);
  _view->ProductTypeIcon->SetActive(static_cast<bool>(icon));
  _view->taskText->SetTerm(EnumName(_task->Type()));
  _view->TaskPanel->SetAlpha(1);
  // The row may still carry the look of its former task, so the parts that depend on state start
  // out hidden and are faded in as needed.
  for (const Ref<Object>& part : {_view->CollectingTaskElements, _view->NotCompletedText, _view->CompletedText,
                                  _view->CompletedBorder, _view->AcceptedRewardIcon}) {
    part->SetAlpha(0);
  }

  const bool hasLevels = TasksContainer::GetQueue(_task->Type()).Count() > 1;
  // In a queue of 3 the level shows until its reward is taken; a queue of 1 has no level to show.
  _view->LevelController->GetObject()->SetAlpha(hasLevels && !_task->IsRewardTaken() ? 1 : 0);
  _view->LevelController->SetLevel(_task->Level());
}

void TaskItemController::ShowRewards() {
  // The first entry of each list is the one shown and paid, so neither list may be empty.
  ShowReward(_task->TaskRewards().front(), *_view->RewardIcon, *_view->rewardCountText);
  ShowReward(_task->TaskVipRewards().front(), *_view->VipRewardIcon, *_view->vipRewardCountText);
  // Taking stays off until SetViewTaskFinished allows it.
  AllowTaking(false);
  _view->RewardElements->SetActive(true);
  _view->RewardElements->SetAlpha(1);
  _view->VipElements->SetAlpha(_hasPass ? 1 : kDimmed);
  _view->lockIcon->SetAlpha(_hasPass ? 0 : 1);
}

void TaskItemController::AllowTaking(bool allowed) {
  _view->TakeRewardButton->SetInteractable(allowed);
  _view->takeRewardLabel->SetAlpha(allowed ? 1 : 0);
}

void TaskItemController::SetViewTaskFinished() {
  AllowTaking(true);
  FadeIn(_view->CompletedBorder);
  FadeOut(_view->CollectingTaskElements);
  FadeOut(_view->NotCompletedText);
  // Waits 0.2 seconds, until the progress parts have faded out, so that the texts do not overlap.
  FadeIn(_view->CompletedText, kFadeSeconds);
}

void TaskItemController::SetViewRewardTaken() {
  SetViewRewardTakenAnimated();
  _view->RewardElements->SetActive(false);
}

void TaskItemController::SetViewRewardTakenAnimated() {
  AllowTaking(false);
  FadeOut(_view->CompletedBorder);
  FadeOut(_view->RewardElements);
  Animate(Tween::Fade(_view->TaskPanel, kDimmed, kFadeSeconds));
  // The icon starts at double size and invisible; between 0.2 and 0.4 seconds it fades in and
  // shrinks to 1.
  _view->AcceptedRewardIcon->SetScale(2);
  FadeIn(_view->AcceptedRewardIcon, kFadeSeconds);
  Animate(Tween::Scale(_view->AcceptedRewardIcon, 1, kFadeSeconds).Delay(kFadeSeconds));
  if (IsLastLevel()) FadeOut(_view->LevelController->GetObject());
}

Tween TaskItemController::Animate(const Tween& tween) {
  // Drops ended tweens first, so the list does not grow with each animation.
  std::erase_if(_tweens, [](const Tween& earlier) { return !earlier.IsAlive(); });
  return _tweens.emplace_back(tween);
}

void TaskItemController::FadeIn(const Ref<Object>& part, float delay) {
  Animate(Tween::Fade(part, 1, kFadeSeconds).Delay(delay));
}

void TaskItemController::FadeOut(const Ref<Object>& part) { Animate(Tween::Fade(part, 0, kFadeSeconds)); }

bool TaskItemController::IsLastLevel() const {
  // Levels count from 1, so in a queue of 3 the last level is 3, not 2.
  return TasksContainer::GetQueue(_task->Type()).Count() == _task->Level();
}

void TaskItemController::TakeReward() {
  // The level is recorded as taken before anything is credited.
  TaskUtils::SetRewardTaken(_task->Type(), _task->Level(), true);
  Context::AdsHelper().ShowInterstitialIfNeed();
  PlayAnimation(_task->TaskRewards().front(), _view);
  Credit(_task->TaskRewards().front());
  ScheduleProRewardAndNextLevel();
  TaskItemView::CheckCompleteTasks();
  SetViewRewardTakenAnimated();
}

// The back key can close the list in the meantime, so the callback belongs to nobody.
void TaskItemController::ScheduleProRewardAndNextLevel() {
  _collecting = true;
  const TaskReward reward = _task->TaskVipRewards().front();
  const Action pay = _hasPass ? OwedRewards::Owe([reward] { Credit(reward); }) : nullptr;
  // Type, reward and whether a level follows are copied now, because the controller may be gone a
  // second later; self is therefore tested before each use. Level 2 of 3 moves the list on, level
  // 3 of 3 does not.
  const auto finish = [self = Ref<TaskItemController>(this), type = _task->Type(), goesOn = !IsLastLevel(), reward,
                       pay] {
    if (pay) PlayAnimation(reward, self ? self->View() : nullptr);
    pay();
    if (self) self->_collecting = false;
    // The list is looked up when the callback runs, since it may have been closed during the
    // delay.
    if (const auto list = Scenes::Find<TasksListDialog>(); list && goesOn) list->NextLevelTaskView(type);
  };
  Context::DelayedCallback().Invoke(kProRewardDelay, Action::Unowned(finish));
}

}  // namespace Korvane::Gushmore
