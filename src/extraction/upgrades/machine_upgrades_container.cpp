/*
 * Holds the fixed table of pump upgrades and the special prices of the first workers. Both are
 * static, so the references and spans handed out stay valid.
 */
#include "extraction/upgrades/machine_upgrades_container.h"

#include "core/catalogue/catalogue.h"

namespace Korvane::Gushmore {

const MachineUpgrade& MachineUpgradesContainer::Get(MachineUpgradeType type) { return RowOf(GetAll(), type); }

const std::vector<MachineUpgrade>& MachineUpgradesContainer::GetAll() {
  using enum MachineUpgradeType;
  // clang-format off
  static const std::vector<MachineUpgrade> kRows = {
    // type, base price, oil per drop
    {PUMP_WORKER,                 180,      1},
    {PUMP_NEW_PARTS,              650,      3},
    {PUMP_HYDRAULICS,           4'000,     10},
    {PUMP_CLEAN,               20'000,     30},
    {PUMP_IMPROVEMENT,        135'000,     90},
    {PUMP_EXPERT,             650'000,    250},
    {PUMP_HOLE,             3'000'000,    750},
    {PUMP_COMPETITOR,      20'000'000,  2'000},
    {PUMP_NANOTECHNOLOGY,  65'000'000,  5'000},
    {PUMP_AIR_ON_OIL,     330'000'000, 10'000},
  };
  // clang-format on
  return kRows;
}

// Indexed by the number of workers already bought. The last entry must equal the base price of
// `PUMP_WORKER`, 180, because `MachineUpgradeUtils::GetPrice` continues the growth from there.
std::span<const std::int64_t> MachineUpgradesContainer::GetFirstPumpWorkerUpgrades() {
  static constexpr std::int64_t kPrices[] = {5, 20, 150, 180};
  return kPrices;
}

}  // namespace Korvane::Gushmore
