/*
 * Keeps the player's choice and ownership of machines in the saved game and works out what one
 * drop yields. Choice and ownership are separate records: activating a machine does not check that
 * it is owned, and losing one does not deselect it. The yield joins the active machine's catalogue
 * row with upgrade counts, progress resets and bonuses. Setters write the save first and broadcast
 * afterwards, so a listener that reads back finds the new value.
 */
#include "extraction/machines/machine_utils.h"

#include "core/boot/context.h"
#include "core/catalogue/catalogue.h"
#include "core/messaging/messenger.h"
#include "core/reset/progress_reset_utils.h"
#include "engine/base/format.h"
#include "engine/base/numbers.h"
#include "extraction/upgrades/machine_upgrade_utils.h"
#include "progression/bonuses/bonuses_utils.h"

namespace Korvane::Gushmore {
namespace {

constexpr const char* kActiveKey = "MachineUtils.MACHINE_TYPE";

std::string OwnedKey(MachineType type) { return Concat("MachineUtils.MACHINE_OWNED_", type); }

}  // namespace

// A saved number that matches no member is read as NONE, and NONE becomes NORMAL. So
// GetActiveMachine never asks the catalogue for NONE, which would throw.
MachineType MachineUtils::GetActiveMachineType() {
  const MachineType saved =
      EnumFromNumber<MachineType>(Context::DataHelper().GetLong(kActiveKey)).value_or(MachineType::NONE);
  return saved == MachineType::NONE ? MachineType::NORMAL : saved;
}

const Machine& MachineUtils::GetActiveMachine() { return MachinesContainer::Get(GetActiveMachineType()); }

void MachineUtils::SetActiveMachine(MachineType type) {
  Context::DataHelper().SetLong(kActiveKey, static_cast<int>(type));
  Messenger::Broadcast(MessengerKeys::ACTIVE_MACHINE_CHANGED, Bundle().Set(MessengerKeys::UPDATED_VALUE, type));
}

// NORMAL is owned without any saved entry, so a new game has a pump to use.
bool MachineUtils::IsMachineOwned(const Machine& machine) {
  return machine.type == MachineType::NORMAL || Context::DataHelper().GetLong(OwnedKey(machine.type)) > 0;
}

bool MachineUtils::IsMachineOwned(MachineType type) { return IsMachineOwned(MachinesContainer::Get(type)); }

bool MachineUtils::IsMachineOwned(std::string_view name) { return IsMachineOwned(MemberNamed<MachineType>(name)); }

// Only a gain is announced. Taking a machine away, as ClearState does, changes the save silently.
void MachineUtils::SetMachineOwned(MachineType type, bool purchased) {
  Context::DataHelper().SetLong(OwnedKey(type), purchased ? 1 : 0);
  if (!purchased) return;
  Messenger::Broadcast(MessengerKeys::MACHINE_PURCHASED, Bundle().Set(MessengerKeys::CHANGED_ITEM, type));
}

std::int64_t MachineUtils::GetMachineExtractionForUpgrade(MachineUpgradeType type, std::int64_t count) {
  return GetMachineExtractionForUpgrade(MachineUpgradesContainer::Get(type), count);
}

std::int64_t MachineUtils::GetMachineExtractionForUpgrade(const MachineUpgrade& upgrade, std::int64_t count) {
  return SaturatingMultiply(count, upgrade.machineExtractionBonus);
}

// The upgrades add up to a base, and the machine and the global factors then multiply it. With 3
// purchases of a bonus of 2, the base is 1 + 6 = 7; GOLD_DOUBLE makes that 2 * 7 * 2 = 28 when the
// reset and bonus factors are 1.
double MachineUtils::GetMachineExtraction(const MachineUpgradeCounts& upgrades) {
  // Starts at 1 so that a drop yields oil even before the first upgrade.
  std::int64_t base = 1;
  for (const auto& [type, count] : upgrades) base = SaturatingAdd(base, GetMachineExtractionForUpgrade(type, count));

  const Machine& machine = GetActiveMachine();
  // The first factor is a double, so the whole product is computed in floating point and cannot
  // wrap as integers could.
  return machine.extractionMultiplier * ProgressResetUtils::GetCurrentMultiplier() * static_cast<double>(base) *
         BonusesUtils::GetCurrentMultiplierInt() * machine.dropMultiplier;
}

double MachineUtils::GetMachineExtraction() { return GetMachineExtraction(MachineUpgradeUtils::GetPurchasesCount()); }

// Machines priced in diamonds, toys or pumpkins are kept, because only rows with PriceType::MONEY
// are cleared.
void MachineUtils::ClearState() {
  for (const Machine& machine : MachinesContainer::GetAll()) {
    if (machine.type != MachineType::NORMAL && machine.priceType == PriceType::MONEY) SetMachineOwned(machine, false);
  }
}

}  // namespace Korvane::Gushmore
