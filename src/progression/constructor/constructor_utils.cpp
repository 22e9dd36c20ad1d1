/*
 * Answers questions about constructors from two sources: a fixed table for what a constructor is,
 * and saved counters for what the player has. Ownership is derived from the part counters on each
 * call and nothing is cached, so a write is seen by the next query. The lists of owned and missing
 * parts, their count and the forge price all rest on IsPartOwned. Claimed compensation is saved
 * under its own key and does not change the parts.
 */
#include "progression/constructor/constructor_utils.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "core/boot/context.h"
#include "engine/base/format.h"
#include "engine/base/numbers.h"
#include "extraction/machines/machines_container.h"

namespace Korvane::Gushmore {
namespace {

using enum ConstructorHandsType;

// Growth of the part price for each different part already owned.
constexpr double kPriceGrowth = 1.5;

// One line of the table. RowOf uses the constructor's number as the index, so the rows must stand
// in the order of ConstructorType; a swapped pair would silently exchange prices and pumps, and a
// type without a row throws.
struct Row {
  ConstructorType type;
  ConstructorHandsType handsType;
  MachineType machineType;
  int basePrice;
};

// clang-format off
constexpr std::array kRows{
  Row{ConstructorType::BRONZE,        ONE_HANDED, MachineType::BRONZE,         2},
  Row{ConstructorType::BRONZE_DOUBLE, TWO_HANDED, MachineType::BRONZE_DOUBLE,  4},
  Row{ConstructorType::SILVER,        ONE_HANDED, MachineType::SILVER,         8},
  Row{ConstructorType::SILVER_DOUBLE, TWO_HANDED, MachineType::SILVER_DOUBLE, 12},
  Row{ConstructorType::GOLD,          ONE_HANDED, MachineType::GOLD,          30},
  Row{ConstructorType::GOLD_DOUBLE,   TWO_HANDED, MachineType::GOLD_DOUBLE,   50},
};
// clang-format on

const Row& RowOf(ConstructorType type) { return kRows.at(static_cast<std::size_t>(type)); }

// Each pair of constructor and part has its own counter, so PART_00 of BRONZE says nothing about
// PART_00 of SILVER. Changing the text of this key would cut players off from the parts they have
// saved.
std::string PartKey(ConstructorType type, ConstructorPartType part) {
  return Concat("ConstructorUtils.HAVE_PART_", type, "_", part);
}

std::string CompensationKey(ConstructorType type) { return Concat("ConstructorUtils.IS_COMPENSATION_RECEIVED_", type); }

// Starts from the full list and drops the parts whose ownership differs from the wanted one, so
// the result keeps the part order and the two possible lists never overlap.
std::vector<ConstructorPartType> PartsByOwnership(ConstructorType type, bool owned) {
  std::vector<ConstructorPartType> parts = ConstructorUtils::GetPartType(type);
  std::erase_if(parts, [=](ConstructorPartType part) { return ConstructorUtils::IsPartOwned(type, part) != owned; });
  return parts;
}

}  // namespace

int ConstructorUtils::GetBasePrice(ConstructorType type) { return RowOf(type).basePrice; }

MachineType ConstructorUtils::GetMachineType(ConstructorType type) { return RowOf(type).machineType; }

ConstructorHandsType ConstructorUtils::GetHandsType(ConstructorType type) { return RowOf(type).handsType; }

// Searches by pump, as the table is indexed only by constructor. A pump outside the table, such as
// MachineType::NORMAL, gives an empty result.
std::optional<ConstructorType> ConstructorUtils::FindByMachine(MachineType machine) {
  const auto* row = std::ranges::find(kRows, machine, &Row::machineType);
  return row == kRows.end() ? std::nullopt : std::optional(row->type);
}

// The argument is ignored: each constructor has the same fifteen parts. Callers still pass the
// type, and the counts and indices below follow from this list.
std::vector<ConstructorPartType> ConstructorUtils::GetPartType(ConstructorType) {
  return EnumValues<ConstructorPartType>();
}

int ConstructorUtils::GetPartsCount(ConstructorType type) { return static_cast<int>(GetPartType(type).size()); }

int ConstructorUtils::GetPartIndex(ConstructorType type, ConstructorPartType part) {
  const std::vector<ConstructorPartType> parts = GetPartType(type);
  const auto found = std::ranges::find(parts, part);
  // Falls back to 0, which is also the index of the first part, so a caller cannot tell a part
  // that was not found from PART_00.
  return found == parts.end() ? 0 : static_cast<int>(found - parts.begin());
}

std::int64_t ConstructorUtils::GetPartCount(ConstructorType type, ConstructorPartType part) {
  return Context::DataHelper().GetLong(PartKey(type, part));
}

void ConstructorUtils::SetPartCount(ConstructorType type, ConstructorPartType part, std::int64_t count) {
  Context::DataHelper().SetLong(PartKey(type, part), count);
}

// Any positive count is ownership; a count of 3 still fills one place in the set.
bool ConstructorUtils::IsPartOwned(ConstructorType type, ConstructorPartType part) {
  return GetPartCount(type, part) > 0;
}

int ConstructorUtils::GetOwnedPartsCount(ConstructorType type) { return static_cast<int>(GetOwnedParts(type).size()); }

std::vector<ConstructorPartType> ConstructorUtils::GetOwnedParts(ConstructorType type) {
  return PartsByOwnership(type, true);
}

std::vector<ConstructorPartType> ConstructorUtils::GetNotOwnedParts(ConstructorType type) {
  return PartsByOwnership(type, false);
}

// Writes only the missing parts, so a counter that is already above 1 keeps its value.
void ConstructorUtils::SetAllPartsOwned(ConstructorType type) {
  for (const ConstructorPartType part : GetNotOwnedParts(type)) SetPartCount(type, part, 1);
}

void ConstructorUtils::SetConstructorOwned(ConstructorType type) {
  Context::DataHelper().AppendLong(Concat("ConstructorUtils.CONSTRUCTOR_OWNED_", type), 1);
}

bool ConstructorUtils::IsCompensationReceived(ConstructorType type) {
  return Context::DataHelper().GetLong(CompensationKey(type)) > 0;
}

// Stored as a number, which IsCompensationReceived reads back as true when it is above 0.
void ConstructorUtils::SetCompensationReceived(ConstructorType type, bool state) {
  Context::DataHelper().SetLong(CompensationKey(type), state ? 1 : 0);
}

// Depends on how many different parts are owned, not on which part comes next. The growth factor
// is converted by Saturate before the multiplication, so the price is a multiple of the base
// price: with two parts owned the factor is 1.5 * 1.5 = 2.25 before conversion. Without the check
// for zero, the first part would cost the base price.
std::int64_t ConstructorUtils::GetPartPrice(ConstructorType type) {
  const int owned = GetOwnedPartsCount(type);
  return owned == 0 ? 0 : GetBasePrice(type) * Saturate(std::pow(kPriceGrowth, owned));
}

double ConstructorUtils::GetExtractionMultipliyer(ConstructorType type) {
  return MachinesContainer::Get(GetMachineType(type)).extractionMultiplier;
}

// The bound is the divisor because a smaller one means more frequent diamonds: a normal bound of
// 100 against 50 for this pump gives 2.
double ConstructorUtils::GetDiamondChance(ConstructorType type) {
  const double normalBound = MachinesContainer::Get(MachineType::NORMAL).diamondMaxRandom;
  return normalBound / MachinesContainer::Get(GetMachineType(type)).diamondMaxRandom;
}

}  // namespace Korvane::Gushmore
