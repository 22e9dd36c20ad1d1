/*
 * Loads location scenes and checks what they do by themselves: counting visits, paying oil for
 * running bonuses and mini pumps, and showing the task badge. The bonus and pump tests read the
 * oil balance before and after a wait and compare the difference with a sum built from the
 * machine's extraction. Bonuses and pumps are therefore set up before the wait begins.
 */
#include <cmath>

#include "core/boot/context.h"
#include "core/wallet/counter_manager.h"
#include "engine/content/content.h"
#include "extraction/fountains/oil_fountain_utils.h"
#include "extraction/machines/machine_utils.h"
#include "locations/scene/common_location_controller.h"
#include "locations/table/location_utils.h"
#include "progression/bonuses/bonuses_utils.h"
#include "progression/tasks/task_utils.h"
#include "progression/tasks/tasks_container.h"
#include "support/game_test.h"

namespace Korvane::Gushmore {
namespace {

double Oil() { return Context::Wallet().GetCounterValue(CounterType::OIL); }

double DropAt(Bonuses multiplier) {
  // The multiplier stays set after the call. Truncating gives whole drops, so their sums can be
  // compared exactly.
  BonusesUtils::SetCurrentMultiplier(multiplier);
  return std::trunc(MachineUtils::GetMachineExtraction());
}

using LocationControllerTest = GameTest;

TEST_F(LocationControllerTest, EverySceneKnowsItsLocationAndCountsTheVisit) {
  Play("late");
  for (const Location& location : LocationsContainer::GetAll()) {
    // Locations without a scene file cannot be loaded and are skipped.
    if (!Content::Exists("scenes/" + location.sceneName + ".xml")) continue;
    SCOPED_TRACE(location.sceneName);
    const std::int64_t visits = LocationUtils::GetVisitsCount(location);
    LoadScene(location.sceneName);
    EXPECT_EQ(CurrentLocation(), location.type);
    EXPECT_EQ(LocationUtils::GetVisitsCount(location), visits + 1);
    EXPECT_GT(Scenes::ActiveIndex(), 0);
  }
}

TEST_F(LocationControllerTest, BonusesPayAwayFromHomeWithoutUsingUpTheirTime) {
  Play("early", "desert");
  const double plain = DropAt(Bonuses::X1);
  const double doubled = DropAt(Bonuses::X2);
  const double tripled = DropAt(Bonuses::X3);
  const double drone = DropAt(Bonuses::DRONE);
  struct Case {
    std::vector<Bonuses> running;
    double oil;
  };
  // At 60 frames a second the ticks come every 20, 8 and 6 frames.
  const std::vector<Case> cases{{{Bonuses::AUTO}, 6 * plain},
                                {{Bonuses::AUTO, Bonuses::X2}, 6 * doubled},
                                {{Bonuses::MEGAPUMP}, 15 * tripled},
                                {{Bonuses::AUTO, Bonuses::DRONE}, 20 * (plain + drone)},
                                {{Bonuses::X2}, 0}};
  // Two seconds left are 120 frames, so 120 / 20, 120 / 8 and 120 / 6 give the 6, 15 and 20 drops.
  // The wait of three seconds runs past that end. X2 without a pumping bonus drops nothing.
  for (const Case& each : cases) {
    for (const Bonuses bonus : each.running) BonusesUtils::SetTimeLeft(bonus, 2);
    const double before = Oil();
    LoadScene("desert");
    Wait(3);
    EXPECT_EQ(Oil() - before, each.oil);
    for (const Bonuses bonus : each.running) {
      // Paying stopped after two seconds, yet the stored time is untouched. It is cleared by hand
      // so that the next case starts without this bonus.
      EXPECT_EQ(BonusesUtils::GetTimeLeft(bonus), 2);
      BonusesUtils::SetTimeLeft(bonus, 0);
    }
  }
}

TEST_F(LocationControllerTest, MiniPumpsPayEachSecondOfTheEventUntilTheyStop) {
  options.now = DateTime{2030, 9, 15}.ToTicks();
  Play("early", "desert");
  for (const LocationType location : {LocationType::SEA, LocationType::EVENT_SAND_DUNES}) {
    OilFountainUtils::SetActiveMiniPump(location, 0, true);
    OilFountainUtils::SetActiveFountainType(location, 0, OilFountainType::MIDDLE);
    // Multiplying before dividing keeps the half second, as 5 / 2 alone would be 2 in whole
    // numbers. The wait of 5 seconds runs past this end, so the sum also shows that paying stops.
    OilFountainUtils::SetActiveMiniPumpTicks(location, 0, Clock::UtcTicks() + 5 * kTicksPerSecond / 2);
  }
  OilFountainUtils::SetDronUpgradeMultiplicator(1.5);
  const double before = Oil();
  Wait(5);
  EXPECT_DOUBLE_EQ(Oil() - before, 2 * 1.5 * 0.5 * MachineUtils::GetMachineExtraction());
}

TEST_F(LocationControllerTest, TheTaskBadgeShowsWhileARewardWaits) {
  Play("early", "desert");
  const Ref<Object> badge = Scenes::FindNamed("taskBadge");
  const auto badgeAfter = [&](void (*mark)(TaskType, int, bool)) {
    const Ref<const Task> task = TasksContainer::GetCurrentTasksList().front();
    mark(task->Type(), task->Level(), true);
    // Asks for the check directly, so the badge can be read without waiting for one.
    The<CommonLocationController>().OnCompleteTasksCheck();
    return badge->Alpha();
  };
  EXPECT_EQ(badge->Alpha(), 0);
  EXPECT_EQ(badgeAfter(TaskUtils::SetCompleted), 1);
  EXPECT_EQ(badgeAfter(TaskUtils::SetRewardTaken), 0);
}

}  // namespace
}  // namespace Korvane::Gushmore
