/*
 * Computes the island's rent from the upgrades bought there and the saved leave time. Each upgrade
 * is worth some points, the points add up to a rate of money per second, and the rate times the
 * seconds since the leave time is the rent. Moving the leave time is what starts a new period.
 * GetRentMoney applies the present rate to the whole period, so a purchase in between raises the
 * pay for the time before it too, unless the purchase listener has been started.
 */
#include "locations/island/island_utils.h"

#include <algorithm>
#include <utility>

#include "core/boot/context.h"
#include "core/messaging/messenger.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "engine/base/statics.h"
#include "extraction/upgrades/location_upgrade_utils.h"
#include "extraction/upgrades/location_upgrades_container.h"
#include "locations/table/locations_container.h"

namespace Korvane::Gushmore {
namespace {

using enum LocationUpgradeType;

constexpr const char* kLeaveTimeKey = "IslandUtils.ISLAND_LEAVE_TIME";
// The division is done on the sum, not on each upgrade, and drops the remainder: 2 + 1 points give
// 0 money a second, 2 + 1 + 2 give 1, and 2 + 1 + 2 + 4 still give 1.
constexpr std::int64_t kPointsPerMoney = 5;

// clang-format off
constexpr std::pair<LocationUpgradeType, std::int64_t> kRents[] = {
    {ISLAND_HOME_ONE,            2},
    {ISLAND_PARKING,             1},
    {ISLAND_CAR_ONE,             2},
    {ISLAND_GOLF_COURSE,         4},
    {ISLAND_GOLF_CAR_ONE,        5},
    {ISLAND_PIER,                8},
    {ISLAND_YACHT_ONE,          10},
    {ISLAND_HELICOPTER_AREA,    20},
    {ISLAND_HELICOPTER_ONE,     30},
    {ISLAND_HOME_TWO,           50},
    {ISLAND_CAR_TWO,            80},
    {ISLAND_GOLF_CAR_TWO,      120},
    {ISLAND_BEACH,             160},
    {ISLAND_YACHT_TWO,         200},
    {ISLAND_HELICOPTER_TWO,    300},
    {ISLAND_CAR_THREE,         400},
    {ISLAND_HOME_THREE,        600},
    {ISLAND_HELICOPTER_THREE,  800},
    {ISLAND_YACHT_THREE,      1000},
};
// clang-format on

struct PurchaseWatch {
  bool started = false;
};

const Location& Island() { return LocationsContainer::Get(LocationType::ISLAND); }

// The message may concern an upgrade of another location, which must not touch the island's clock.
void OnUpgradeBought(const Bundle& bundle) {
  const auto upgrade = bundle.Get<LocationUpgradeType>(MessengerKeys::CHANGED_ITEM);
  if (std::ranges::count(Island().upgrades, upgrade) > 0) IslandUtils::SetLeaveTime();
}

}  // namespace

std::int64_t IslandUtils::getItemRentMoneyPerSecond(LocationUpgradeType upgradeType) {
  for (const auto& [upgrade, rent] : kRents) {
    if (upgrade == upgradeType) return rent;
  }
  // An upgrade missing from the table earns nothing.
  return 0;
}

std::int64_t IslandUtils::GetRentMoneyPerSec() {
  std::int64_t points = 0;
  for (const auto upgrade : LocationUpgradeUtils::GetPurchases(Island())) {
    const std::int64_t rent = getItemRentMoneyPerSecond(upgrade);
    Log::Info("{0} rent : {1}", upgrade, rent);
    points += rent;
  }
  Log::Info("{0}", points);
  const std::int64_t rate = points / kPointsPerMoney;
  Log::Info("Final rent: {0}", rate);
  return rate;
}

double IslandUtils::GetRentMoney() {
  // A leave time of 0 means none was set; without this test the time would be counted from tick 0
  // and the rent would be enormous.
  if (GetLeaveTime() == 0) return 0;
  // Dividing as double keeps parts of a second: 90.5 seconds at a rate of 2 give 181.
  const double seconds = static_cast<double>(SaturatingSubtract(Clock::UtcTicks(), GetLeaveTime())) / kTicksPerSecond;
  return seconds * static_cast<double>(GetRentMoneyPerSec());
}

Ticks IslandUtils::GetLeaveTime() {
  const Ticks leaveTime = Context::DataHelper().GetLong(kLeaveTimeKey);
  Log::Info("Leave time {0}", leaveTime);
  return leaveTime;
}

// Only a negative value is replaced by the present; 0 is stored as it is and brings back the state
// without a leave time.
void IslandUtils::SetLeaveTime(Ticks leaveTime) {
  Context::DataHelper().SetLong(kLeaveTimeKey, leaveTime < 0 ? Clock::UtcTicks() : leaveTime);
}

void IslandUtils::RestartRentOnPurchases() {
  // The exchange returns the old value, so only the first call in a run adds the listener and
  // later calls do nothing.
  if (std::exchange(Statics::Get<PurchaseWatch>().started, true)) return;
  Messenger::AddListener(MessengerKeys::LOCATION_UPGRADE_COUNT_CHANGED,
                         Messenger::BroadcastBundleHandler::Unowned(OnUpgradeBought));
}

double IslandUtils::GetSpentRubies() {
  std::int64_t rubies = 0;
  for (const auto upgrade : LocationUpgradeUtils::GetPurchases(Island())) {
    rubies += LocationUpgradesContainer::Get(upgrade).basePrice.Value();
  }
  return static_cast<double>(rubies);
}

}  // namespace Korvane::Gushmore
