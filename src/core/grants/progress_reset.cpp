/*
 * Decides whether the player may start over, and carries the restart out. The condition grows with
 * the number of restarts already made. The reset itself does not check it, so callers must ask
 * CanReset first. Owed rewards are paid and the balance is noted before anything is cleared, and
 * the broadcast comes last, when listeners can read the new state.
 */
#include "casino/wallet/casino_utils.h"
#include "core/boot/context.h"
#include "core/messaging/messenger.h"
#include "core/reset/progress_reset_utils.h"
#include "core/rewards/owed_rewards.h"
#include "core/wallet/counter_manager.h"
#include "engine/base/numbers.h"
#include "extraction/containers/home_container_utils.h"
#include "extraction/machines/machine_utils.h"
#include "extraction/ruby_places/diamond_extraction_utils.h"
#include "extraction/upgrades/location_upgrade_utils.h"
#include "extraction/upgrades/machine_upgrade_utils.h"
#include "locations/city/city_balance.h"
#include "locations/table/location_utils.h"
#include "progression/tasks/task_utils.h"

namespace Korvane::Gushmore {
namespace {

struct ResetCondition {
  double moneyAbove;
  LocationType opened;
};

// After 2 restarts the player needs more than 10,000,000,000 and MARS, after 3 more than
// 20,000,000,000: each further restart adds the same step.
ResetCondition ConditionAfter(std::int64_t restarts) {
  if (restarts <= 0) return {20'000'000, LocationType::WAR};
  if (restarts == 1) return {2'500'000'000, LocationType::CAVE};
  return {static_cast<double>(restarts - 1) * 10'000'000'000, LocationType::MARS};
}

/// A machine or barrel in use that the reset takes away gives way to the first one, as if the player had chosen it.
/// One used while not owned (a rented one) is left alone.
class InUseGuard final {
 public:
  InUseGuard()
      : _machine(MachineUtils::GetActiveMachineType()),
        _barrel(HomeContainerUtils::GetActiveHomeContainerType()),
        _machineOwned(MachineUtils::IsMachineOwned(_machine)),
        _barrelOwned(HomeContainerUtils::IsHomeContainerOwned(_barrel)) {}

  void FallBackWhereTaken() const {
    if (_machineOwned && !MachineUtils::IsMachineOwned(_machine)) MachineUtils::SetActiveMachine(MachineType::NORMAL);
    if (_barrelOwned && !HomeContainerUtils::IsHomeContainerOwned(_barrel))
      HomeContainerUtils::SetActiveHomeContainer(HomeContainerType::NORMAL);
  }

 private:
  // Members are initialised in this order, and the two flags are read for the types above them, so
  // the types must stay first.
  MachineType _machine;
  HomeContainerType _barrel;
  bool _machineOwned;
  bool _barrelOwned;
};

}  // namespace

bool ProgressResetUtils::CanReset() {
  const ResetCondition condition = ConditionAfter(GetRestarts());
  // The balance must be above the limit: exactly 20,000,000 is not enough for the first reset.
  return Context::Wallet().GetCounterValue(CounterType::MONEY) > condition.moneyAbove &&
         LocationUtils::IsOpened(condition.opened);
}

void ProgressResetUtils::ResetProgress() {
  // Or money earned before the reset would arrive after it.
  OwedRewards::PayAll();

  CounterManager& wallet = Context::Wallet();
  AppendRestarts();
  // Must run before the loop below sets the money to 0. The balance is a double, so it is
  // saturated to fit the saved whole number.
  Context::DataHelper().SetLong("ProgressResetUtils.PRE_RESTART_BALANCE",
                                Saturate(wallet.GetCounterValue(CounterType::MONEY)));
  // Counters that are not listed, such as DIAMONDS and RUBIES, are not touched by this loop.
  for (const auto type :
       {CounterType::MONEY, CounterType::OIL, CounterType::CASINO_TICKETS, CounterType::MINED_RUBIES}) {
    wallet.SetCounterValue(type, 0);
  }
  LocationUtils::ClearState();
  LocationUpgradeUtils::ClearState();
  MachineUpgradeUtils::ClearState();
  // Has to be created before the two clears below, since it remembers what was in use and owned.
  // Its fallback has to run after them, when the lost ownership shows.
  const InUseGuard inUse;
  MachineUtils::ClearState();
  HomeContainerUtils::ClearState();
  inUse.FallBackWhereTaken();
  CasinoUtils::ClearState();
  TaskUtils::ClearState();
  DiamondExtractionUtils::ClearState();
  CityBalance::ClearState();
  LocationUpgradeUtils::SetMinUpgradePrice();
  MachineUpgradeUtils::SetMinUpgradePrice();
  Messenger::Broadcast(MessengerKeys::PROGRESS_RESETED);
}

}  // namespace Korvane::Gushmore
