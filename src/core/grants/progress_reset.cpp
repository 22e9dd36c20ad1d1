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

ResetCondition ConditionAfter(std::int64_t restarts) {
  if (restarts <= 0) return {20'000'000, LocationType::WAR};
  if (restarts == 1) return {2'500'000'000, LocationType::CAVE};
  return {static_cast<double>(restarts - 1) * 10'000'000'000, LocationType::MARS};
}

}  // namespace

bool ProgressResetUtils::CanReset() {
  const ResetCondition condition = ConditionAfter(GetRestarts());
  return Context::Wallet().GetCounterValue(CounterType::MONEY) > condition.moneyAbove &&
         LocationUtils::IsOpened(condition.opened);
}

void ProgressResetUtils::ResetProgress() {
  // Or money earned before the reset would arrive after it.
  OwedRewards::PayAll();

  CounterManager& wallet = Context::Wallet();
  AppendRestarts();
  Context::DataHelper().SetLong("ProgressResetUtils.PRE_RESTART_BALANCE",
                                Saturate(wallet.GetCounterValue(CounterType::MONEY)));
  for (const auto type :
       {CounterType::MONEY, CounterType::OIL, CounterType::CASINO_TICKETS, CounterType::MINED_RUBIES}) {
    wallet.SetCounterValue(type, 0);
  }
  LocationUtils::ClearState();
  LocationUpgradeUtils::ClearState();
  MachineUpgradeUtils::ClearState();
  MachineUtils::ClearState();
  HomeContainerUtils::ClearState();
  CasinoUtils::ClearState();
  TaskUtils::ClearState();
  DiamondExtractionUtils::ClearState();
  CityBalance::ClearState();
  LocationUpgradeUtils::SetMinUpgradePrice();
  MachineUpgradeUtils::SetMinUpgradePrice();
  Messenger::Broadcast(MessengerKeys::PROGRESS_RESETED);
}

}  // namespace Korvane::Gushmore
