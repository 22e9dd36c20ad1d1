/*
 * Maps a holiday to the machine and the container of its shop. HolidayUtils builds the prize keys
 * from these values, so a changed mapping also changes which saved record is read.
 */
#include "events/holidays/holiday_context.h"

namespace Korvane::Gushmore {

MachineType HolidayContext::GetMachineByHoliday(HolidayType type) {
  if (type == HolidayType::CHRISTMAS) return MachineType::CHRISTMAS;
  if (type == HolidayType::HALLOWEEN) return MachineType::HALLOWEEN;
  return MachineType::NONE;
}

HomeContainerType HolidayContext::GetContainerByHoliday(HolidayType type) {
  if (type == HolidayType::CHRISTMAS) return HomeContainerType::CHRISTMAS;
  if (type == HolidayType::HALLOWEEN) return HomeContainerType::HALLOWEEN;
  return HomeContainerType::NONE;
}

}  // namespace Korvane::Gushmore
