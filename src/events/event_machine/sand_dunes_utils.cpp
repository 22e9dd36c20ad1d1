/*
 * Keeps the machine's level in the save data and sells the next one for the BIG_OIL_EVENT
 * currency. Prices and yields come from the level progression, looked up by the saved level.
 */
#include "events/event_machine/sand_dunes_utils.h"

#include <algorithm>

#include "core/boot/context.h"
#include "core/messaging/messenger.h"
#include "events/event_machine/level_progression.h"
#include "events/holidays/holiday_utils.h"

namespace Korvane::Gushmore {
namespace {

constexpr const char* kLevelKey = "SandDunesUtils.MACHINE_LEVEL_KEY";

}  // namespace

int SandDunesUtils::GetMachineLevel() {
  // A saved value out of range reads as the nearest bound, so 55 counts as 40.
  return static_cast<int>(std::clamp<std::int64_t>(Context::DataHelper().GetLong(kLevelKey), 0, kMaxLevel));
}

void SandDunesUtils::SetMachineLevel(int level) { Context::DataHelper().SetLong(kLevelKey, level); }

std::int64_t SandDunesUtils::GetExtraction() {
  return SwipeChargerMachineEventLevelProgression::Instance().GetExtraction(GetMachineLevel());
}

std::int64_t SandDunesUtils::GetUpgradePrice() {
  return SwipeChargerMachineEventLevelProgression::Instance().GetPrice(GetMachineLevel() + 1);
}

bool SandDunesUtils::CanUpgrade() {
  return !IsMaxLevel() && HolidayUtils::GetHolidayValueCount(HolidayType::BIG_OIL_EVENT) >= GetUpgradePrice();
}

bool SandDunesUtils::TryUpgrade() {
  if (!CanUpgrade()) return false;
  // Taken before the level rises: going from 3 to 4 costs GetPrice(4), and reading it afterwards
  // would charge GetPrice(5).
  const std::int64_t price = GetUpgradePrice();
  AppendMachineLevel();
  HolidayUtils::AppendHolidayValueCount(HolidayType::BIG_OIL_EVENT, -price);
  // Sent last, so listeners find both the new level and the reduced balance.
  Messenger::Broadcast(MessengerKeys::BigOilEventMachineLevelChanged);
  return true;
}

}  // namespace Korvane::Gushmore
