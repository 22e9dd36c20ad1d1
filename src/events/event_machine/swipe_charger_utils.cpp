/*
 * Stores three instants and one flag for a machine type in the saved data, under keys made of a
 * fixed prefix and the type. Nothing is cached here, so a getter sees what the data helper holds
 * at that moment.
 */
#include "events/event_machine/swipe_charger_utils.h"

#include <string>

#include "core/boot/context.h"
#include "engine/base/format.h"

namespace Korvane::Gushmore {
namespace {

// The type is part of the key, so the runs of two machine types don't overwrite each other.
// Changing a prefix, or the text that a type turns into, would cut the code off from values
// already saved.
std::string LaunchKey(MachineType type) { return Concat("SwipeChargerUtils.LAUNCH_TIME_KEY_", type); }
std::string WorkKey(MachineType type) { return Concat("SwipeChargerUtils.WORK_TIME_KEY_", type); }
std::string UsingKey(MachineType type) { return Concat("SwipeChargerUtils.USING_TIME_KEY_", type); }
std::string CountedKey(MachineType type) { return Concat("SwipeChargerUtils.OFFLINE_COUNTED_", type); }

}  // namespace

Ticks SwipeChargerUtils::GetLaunchTime(MachineType type) { return Context::DataHelper().GetLong(LaunchKey(type)); }

void SwipeChargerUtils::SetLaunchTime(MachineType type, Ticks instant) {
  Context::DataHelper().SetLong(LaunchKey(type), instant);
}

Ticks SwipeChargerUtils::GetWorkTime(MachineType type) { return Context::DataHelper().GetLong(WorkKey(type)); }

void SwipeChargerUtils::SetWorkingTime(MachineType type, Ticks instant) {
  Context::DataHelper().SetLong(WorkKey(type), instant);
}

Ticks SwipeChargerUtils::GetUsingTime(MachineType type) { return Context::DataHelper().GetLong(UsingKey(type)); }

void SwipeChargerUtils::SetUsingTime(MachineType type, Ticks instant) {
  Context::DataHelper().SetLong(UsingKey(type), instant);
}

// The flag is kept as a number and 1 alone reads as true, so a 0 written by BreakOfflineCounted
// reads as false.
bool SwipeChargerUtils::GetOfflineCounted(MachineType type) {
  return Context::DataHelper().GetLong(CountedKey(type)) == 1;
}

void SwipeChargerUtils::SetOfflineCounted(MachineType type) { Context::DataHelper().SetLong(CountedKey(type), 1); }

void SwipeChargerUtils::BreakOfflineCounted(MachineType type) { Context::DataHelper().SetLong(CountedKey(type), 0); }

}  // namespace Korvane::Gushmore
