/*
 * Claims rewards in the task list and checks what is paid, which level a row shows next and how
 * the rows are ordered. Progress is made by broadcasting the game's own messages or by setting
 * task state directly, so no playing is needed. A claim pays its ordinary reward first and the VIP
 * reward a little later, and several tests step in between the two by closing the list, restarting
 * or scrolling. The last ones check texts, pictures and the VIP tile.
 */
#include <vector>

#include "core/boot/context.h"
#include "core/messaging/messenger.h"
#include "core/premium/prem_purchase_utils.h"
#include "core/wallet/counter_manager.h"
#include "engine/text/localization.h"
#include "engine/text/text.h"
#include "locations/mine/mine_utils.h"
#include "locations/table/location_utils.h"
#include "progression/task_list/task_order.h"
#include "progression/task_list/tasks_setup.h"
#include "progression/tasks/task_utils.h"
#include "progression/tasks/tasks_container.h"
#include "support/game_test.h"

namespace Korvane::Gushmore {
namespace {

using enum TaskType;

class TasksListTest : public GameTest {
 protected:
  void OpenList() {
    Tap("tasksButton");
    Wait(0.3);
  }

  static void FinishCombos(int count) {
    // One message stands for one finished combo, so the task advances by exactly the given count.
    for (int combo = 0; combo < count; ++combo) Messenger::Broadcast(MessengerKeys::COMBO);
  }

  static double Balance(CounterType type) { return Context::Wallet().GetCounterValue(type); }
  // The badge is looked up by name and judged by its opacity, since being in the scene does not
  // mean that it can be seen.
  static bool BadgeShows() { return Scenes::FindNamed("taskBadge")->Alpha() == 1; }
};

TEST_F(TasksListTest, ATaskAdvancesIsAnnouncedAndIsClaimedThroughItsLevels) {
  Play();
  FinishCombos(25);
  Wait(0.5);
  EXPECT_TRUE(Shows("Task completed!"));
  EXPECT_TRUE(BadgeShows());

  OpenList();
  EXPECT_TRUE(Shows("Finish combos [25]"));
  const double money = Balance(CounterType::MONEY);
  // The place is kept because the second tap must land there even if the button has gone. The
  // balance below shows that the two taps pay 10000 once.
  const Vec2 take = Controls("take").at(0).at;
  Tap(take);
  Tap(take);
  Tap("close");
  EXPECT_EQ(Balance(CounterType::MONEY), money + 10000);
  EXPECT_FALSE(BadgeShows());
  // The tap on "close" came right after the claim and must not have closed the list; at the end of
  // the test the same tap does.
  ASSERT_TRUE(HasDialog("TasksListDialog"));

  Wait(1.1);
  EXPECT_EQ(MineUtils::GetBigDynamitesAmount(), 0) << "the VIP reward needs a pass";
  EXPECT_TRUE(Shows("0 / 60"));
  // Progress starts from zero at a new level, so the full 60 and then the full 100 combos are
  // needed.
  for (const int target : {60, 100}) {
    EXPECT_FALSE(CanTap("take"));
    FinishCombos(target);
    Wait(1);
    Tap("take");
    Wait(1.1);
  }
  EXPECT_EQ(Balance(CounterType::RUBIES), 300);
  EXPECT_EQ(Balance(CounterType::LABORATORY_VALUES), 3000);
  EXPECT_FALSE(CanTap("take"));
  Tap("close");
  EXPECT_FALSE(HasDialog("TasksListDialog"));
  EXPECT_THAT(AnalyticsEvents(), testing::Contains("ui_tasks_show"));
}

TEST_F(TasksListTest, TheVipRewardIsPaidOnceHoweverTheListGoes) {
  Play("early", "home", [] { PremPurchaseUtils::SetPurchased(PremPurchaseType::PRO_KIT, true); });
  FinishCombos(25);
  OpenList();
  Tap("take");
  // Leaves before the VIP reward is paid. It is still owed, and opening the list again pays the 5
  // dynamites.
  Back();
  EXPECT_EQ(MineUtils::GetBigDynamitesAmount(), 0);
  OpenList();
  Wait(1.1);
  EXPECT_EQ(MineUtils::GetBigDynamitesAmount(), 5);
  Back();

  FinishCombos(60);
  OpenList();
  const double diamonds = Balance(CounterType::DIAMONDS);
  Tap("take");
  // Cuts the claim short by a restart instead of by closing the list; the 10 diamonds must arrive
  // all the same, and only once.
  Restart();
  Wait(1.1);
  EXPECT_EQ(Balance(CounterType::DIAMONDS), diamonds + 10);
}

TEST_F(TasksListTest, ARecycledRowShowsAndPaysOnlyItsNewTask) {
  Play();
  FinishCombos(25);
  // Completes a second task, so two rewards wait and the tap below can pick the second of them.
  LocationUtils::SetOpened(LocationType::BIG_CITY, true);
  OpenList();
  Tap("take", 1);
  // Scrolls far enough for the claimed row to be reused while its claim is still going on. The
  // task it now shows must not inherit the button or the "Done!" text.
  Wheel({360, 700}, -30);
  Wait(1.5);
  EXPECT_FALSE(CanTap("take"));
  EXPECT_FALSE(Shows("Done!"));

  Wheel({360, 700}, 30);
  Wait(1);
  EXPECT_TRUE(Shows("0 / 60"));
  // "0 / 60" shows that the combo reward was the one claimed, so the single button left belongs to
  // the opened city.
  ASSERT_EQ(Controls("take").size(), 1U);
  Tap("take");
  EXPECT_EQ(Balance(CounterType::RUBIES), 30);
}

TEST_F(TasksListTest, WaitingRewardsComeFirstAndFinishedTasksLast) {
  Play();
  std::vector<Ref<const Task>> tasks;
  for (const TaskType type : {TASK_OPEN_SEA_LOCATION, TASK_OPEN_WAR_LOCATION, TASK_OPEN_MARS_LOCATION, TASK_USE_X_PICKS,
                              TASK_COMBO_FINISHED, TASK_BANK_SELL, TASK_OPEN_CHEST, TASK_GOOD_SELL_OIL}) {
    tasks.emplace_back(&TasksContainer::Get(type));
  }
  for (const TaskType type : {TASK_OPEN_SEA_LOCATION, TASK_OPEN_MARS_LOCATION, TASK_BANK_SELL, TASK_GOOD_SELL_OIL}) {
    TaskUtils::SetCompleted(type, 1, true);
  }
  for (const TaskType type : {TASK_OPEN_MARS_LOCATION, TASK_GOOD_SELL_OIL}) TaskUtils::SetRewardTaken(type, 1, true);
  // A little progress puts this task ahead of the untouched ones, which would otherwise come in
  // the reverse of their order in the list above.
  TaskUtils::SetTaskProgress(TASK_USE_X_PICKS, 1, 1);

  std::vector<TaskType> order;
  for (const auto& task : SortTasks(tasks)) order.push_back(task->Type());
  // Rewards still waiting keep the order of the list, then comes the started task, then the
  // untouched ones, and those whose reward is taken come last. The last two groups are expected in
  // reverse order.
  EXPECT_THAT(order, testing::ElementsAre(TASK_OPEN_SEA_LOCATION, TASK_BANK_SELL, TASK_USE_X_PICKS, TASK_OPEN_CHEST,
                                          TASK_COMBO_FINISHED, TASK_OPEN_WAR_LOCATION, TASK_GOOD_SELL_OIL,
                                          TASK_OPEN_MARS_LOCATION));
}

TEST_F(TasksListTest, EveryTaskHasAPictureAndATitleThatFitsItsRowAndTheBanner) {
  Play();
  for (const TaskProductType type : EnumValues<TaskProductType>()) {
    EXPECT_TRUE(Data::Get<TasksSetup>("tasks/icons").GetSprite(type)) << EnumName(type);
  }
  OpenList();
  for (const std::string& language : Localization::Languages()) {
    Localization::SetLanguage(language);
    for (const char* name : {"noticeTask", "task/name"}) {
      // Uses the labels of the real banner and the real row, so the texts are measured against the
      // room they have in the game.
      const Ref<Text> label = Scenes::FindNamed(name)->Get<Text>();
      for (const TaskQueue& queue : TasksContainer::GetAll()) {
        label->SetTerm(EnumName(queue.Type()));
        EXPECT_FALSE(label->Overflows()) << label->GetText();
      }
    }
  }
}

TEST_F(TasksListTest, TheVipTileOffersTheKitUntilItIsOwned) {
  Play();
  OpenList();
  Tap("pro", 0);
  Wait(0.3);
  EXPECT_TRUE(HasDialog("PremShopKitDialog"));
  Back();
  PremPurchaseUtils::SetPurchased(PremPurchaseType::PRO_KIT, true);
  Wait(0.3);
  Tap("pro", 0);
  EXPECT_FALSE(HasDialog("PremShopKitDialog"));
}

}  // namespace
}  // namespace Korvane::Gushmore
