/*
 * Keeps the bought pump upgrades in saved data and derives prices from them. Each purchase raises
 * two saved numbers, the count of its type and the total of all types, and then goes out as a
 * broadcast. Prices are computed from the count on each call, while the lowest price is also
 * cached under its own key and changes there only when `SetMinUpgradePrice` runs.
 */
#include "extraction/upgrades/machine_upgrade_utils.h"

#include <algorithm>

#include "core/boot/context.h"
#include "core/messaging/messenger.h"
#include "core/text/text_utils.h"
#include "core/wallet/saved_count.h"
#include "engine/base/format.h"
#include "engine/base/numbers.h"
#include "extraction/upgrades/price_growth.h"

namespace Korvane::Gushmore {
namespace {

// Alone it is the key of the total; with a type appended it is the key of that type's count. Saved
// games depend on the exact text.
constexpr const char* kTotalKey = "MachineUpgradeUtils.UPGRADE_COUNTER_";
constexpr const char* kMinPriceKey = "MachineUpgradeUtils.MACHINE_UPGRADE_MIN_PRICE";

std::string CountKey(MachineUpgradeType type) { return Concat(kTotalKey, type); }

// A count below 0 is a damaged row: it reads as nothing bought, so that neither a price nor an extraction falls
// below that of a new pump.
std::int64_t BoughtCount(std::int64_t stored) { return std::max<std::int64_t>(stored, 0); }

}  // namespace

std::int64_t MachineUpgradeUtils::GetUpgradesCount(MachineUpgradeType type) {
  return SavedCount::Get(Context::DataHelper(), CountKey(type));
}

std::int64_t MachineUpgradeUtils::GetUpgradesCount() { return SavedCount::Get(Context::DataHelper(), kTotalKey); }

MachineUpgradeCounts MachineUpgradeUtils::GetPurchasesCount() {
  MachineUpgradeCounts counts;
  for (const MachineUpgrade& upgrade : MachineUpgradesContainer::GetAll())
    counts[upgrade.type] = GetUpgradesCount(upgrade);
  return counts;
}

// Both counts are saved before the broadcast, so a listener that reads them back gets the new
// values. `count` may be negative, as `ClearState` relies on.
std::int64_t MachineUpgradeUtils::AppendUpgrades(MachineUpgradeType type, std::int64_t count) {
  const std::int64_t updated = SavedCount::Append(Context::DataHelper(), CountKey(type), count);
  const std::int64_t total = SavedCount::Append(Context::DataHelper(), kTotalKey, count);
  Messenger::Broadcast(MessengerKeys::MACHINE_UPGRADE_COUNT_CHANGED,
                       Bundle()
                           .Set(MessengerKeys::CHANGED_ITEM, type)
                           .Set(MessengerKeys::UPDATED_VALUE, updated)
                           .Set(MessengerKeys::CHANGE_VALUE, count)
                           .Set(MessengerKeys::MACHINE_UPGRADES_COUNT, total));
  return updated;
}

// For example, `PUMP_WORKER` costs 180 at count 3, the last fixed price. At count 4 the steps
// become 4 - 3 = 1, so it costs 180 * 1.2 = 216. Other types grow from the first purchase:
// `PUMP_NEW_PARTS` at count 2 costs 650 * 1.44 = 936.
double MachineUpgradeUtils::GetPrice(const MachineUpgrade& upgrade, std::int64_t count) {
  std::int64_t steps = BoughtCount(count);
  if (upgrade.type == MachineUpgradeType::PUMP_WORKER) {
    const auto fixed = MachineUpgradesContainer::GetFirstPumpWorkerUpgrades();
    if (steps < std::ssize(fixed)) return TextUtils::Round(static_cast<double>(fixed[steps]));
    // The last fixed price is the base price, so the growth starts there.
    steps -= std::ssize(fixed) - 1;
  }
  return TextUtils::Round(static_cast<double>(upgrade.basePrice.Value()) * PriceGrowth(steps));
}

double MachineUpgradeUtils::UpdateMinUpgradePrice() {
  const auto& upgrades = MachineUpgradesContainer::GetAll();
  // `front` needs a catalogue that is not empty.
  double lowest = GetPrice(upgrades.front());
  for (const MachineUpgrade& upgrade : upgrades) lowest = std::min(lowest, GetPrice(upgrade));
  return lowest;
}

// `UpdateMinUpgradePrice` saves nothing itself; this is the step that stores its result.
void MachineUpgradeUtils::SetMinUpgradePrice() {
  Context::DataHelper().SetDouble(kMinPriceKey, UpdateMinUpgradePrice());
}

double MachineUpgradeUtils::GetMinUpgradePrice() {
  // No price is below 0: a damaged cache reads as none, so that the money bonus never takes money.
  const double saved = Context::DataHelper().GetDouble(kMinPriceKey);
  return saved > 0 ? saved : UpdateMinUpgradePrice();
}

void MachineUpgradeUtils::ClearState() {
  for (const MachineUpgradeType type : EnumValues<MachineUpgradeType>()) {
    // Appends the negated count, so 7 purchases are undone by -7. This lowers the total by the
    // same amount and tells listeners about each type. The saturating subtraction keeps the
    // negation of the lowest integer from overflowing.
    AppendUpgrades(type, SaturatingSubtract(0, GetUpgradesCount(type)));
  }
}

}  // namespace Korvane::Gushmore
