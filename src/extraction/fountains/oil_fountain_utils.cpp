/*
 * Stores the state of fountain slots and mini pumps as separate entries in the saved data, keyed
 * by location and slot index. Flags are written as 1 or 0, and whatever is not 1 reads as false.
 * Whether a pump is working is not stored but worked out from its installed flag and its end time
 * against the clock. The multiplier is a single entry with no location in its key.
 */
#include "extraction/fountains/oil_fountain_utils.h"

#include "core/boot/context.h"
#include "engine/base/format.h"

namespace Korvane::Gushmore {
namespace {

constexpr const char* kDroneKey = "Dron_multiplicator";
constexpr const char* kTypeSuffix = "OilFountainType";
constexpr const char* kActiveSuffix = "_active";
constexpr const char* kIncreasedSuffix = "_increased";

// The bare key holds the active flag, and a suffix added to it names a further entry: slot 2 ends
// in "_2" for the flag and in "_2OilFountainType" for the type. Changing this text would cut
// existing saves off from their values.
std::string FountainKey(LocationType location, int index) { return Concat("Fountain_", location, "_", index); }
// Here the bare key holds the end time; the installed flag has its own suffix, unlike the
// fountain's.
std::string PumpKey(LocationType location, int index) { return Concat("MiniPump_", location, "_", index); }

}  // namespace

bool OilFountainUtils::IsActiveFountain(LocationType location, int index) {
  return Context::DataHelper().GetLong(FountainKey(location, index)) == 1;
}

void OilFountainUtils::SetActiveFountain(LocationType location, int index, bool active) {
  Context::DataHelper().SetLong(FountainKey(location, index), active ? 1 : 0);
}

OilFountainType OilFountainUtils::GetActiveFountainType(LocationType location, int index) {
  const std::int64_t saved = Context::DataHelper().GetLong(FountainKey(location, index) + kTypeSuffix);
  // A saved number that converts to no fountain type falls back to SMALL.
  return EnumFromNumber<OilFountainType>(saved).value_or(OilFountainType::SMALL);
}

void OilFountainUtils::SetActiveFountainType(LocationType location, int index, OilFountainType type) {
  Context::DataHelper().SetLong(FountainKey(location, index) + kTypeSuffix, static_cast<int>(type));
}

bool OilFountainUtils::GetActiveMiniPump(LocationType location, int index) {
  return Context::DataHelper().GetLong(PumpKey(location, index) + kActiveSuffix) == 1;
}

void OilFountainUtils::SetActiveMiniPump(LocationType location, int index, bool active) {
  Context::DataHelper().SetLong(PumpKey(location, index) + kActiveSuffix, active ? 1 : 0);
}

Ticks OilFountainUtils::GetActiveMiniPumpTicks(LocationType location, int index) {
  return Context::DataHelper().GetLong(PumpKey(location, index));
}

void OilFountainUtils::SetActiveMiniPumpTicks(LocationType location, int index, Ticks end) {
  Context::DataHelper().SetLong(PumpKey(location, index), end);
}

bool OilFountainUtils::GetIsMiniPumpIncreasedTimeWork(LocationType location, int index) {
  return Context::DataHelper().GetLong(PumpKey(location, index) + kIncreasedSuffix) == 1;
}

void OilFountainUtils::SetIsMiniPumpIncreasedTimeWork(LocationType location, int index, bool increased) {
  Context::DataHelper().SetLong(PumpKey(location, index) + kIncreasedSuffix, increased ? 1 : 0);
}

bool OilFountainUtils::IsMiniPumpWorking(LocationType location, int index) {
  // The comparison is strict, so a pump whose end equals the current tick has already stopped. The
  // installed flag outlives the end time, which is why both are checked.
  return GetActiveMiniPump(location, index) && GetActiveMiniPumpTicks(location, index) > Clock::UtcTicks();
}

// The saved fountain type is left as it was, so it means something only while the slot's fountain
// is active.
void OilFountainUtils::ClearSlot(LocationType location, int index) {
  SetActiveMiniPump(location, index, false);
  SetActiveMiniPumpTicks(location, index, 0);
  SetActiveFountain(location, index, false);
  SetIsMiniPumpIncreasedTimeWork(location, index, false);
}

double OilFountainUtils::GetDronMultiplicatorOrOne() {
  const double saved = GetDronUpgradeMultiplicator();
  // For use as a factor: a saved 2.5 stays 2.5, while 0 or a negative value gives 1.
  return saved > 0 ? saved : 1;
}

double OilFountainUtils::GetDronUpgradeMultiplicator() {
  // A damaged multiplier below 0 reads as none saved, so that no mini pump drains the event's oil.
  const double saved = Context::DataHelper().GetDouble(kDroneKey);
  return saved > 0 ? saved : 0;
}

void OilFountainUtils::SetDronUpgradeMultiplicator(double multiplier) {
  Context::DataHelper().SetDouble(kDroneKey, multiplier);
}

}  // namespace Korvane::Gushmore
