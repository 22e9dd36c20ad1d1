#pragma once

#include "events/holidays/holiday_type.h"
#include "extraction/containers/home_container_type.h"
#include "extraction/machines/machine_type.h"

namespace Korvane::Gushmore {

/// The goods that a holiday's shop sells; `NONE` for a holiday without any.
class HolidayContext final {
 public:
  static MachineType GetMachineByHoliday(HolidayType type);
  static HomeContainerType GetContainerByHoliday(HolidayType type);
};

}  // namespace Korvane::Gushmore
