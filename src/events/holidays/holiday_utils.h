#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/grants/prize_type.h"
#include "engine/base/event.h"
#include "events/holidays/holiday.h"
#include "events/holidays/holiday_prize_state.h"
#include "events/holidays/holiday_state.h"
#include "events/holidays/holiday_type.h"
#include "locations/table/location_type.h"

namespace Korvane::Gushmore {

/// The calendar of the seasonal events and what is saved about them. Instants are UTC.
class HolidayUtils final {
 public:
  /// The window in the year in which the calendar was first read; none for a holiday without dates.
  static std::optional<Holiday> GetHoliday(HolidayType type);
  /// As it stood when the remote configuration first arrived; false until then.
  static bool IsHolidayActive(HolidayType type);
  /// The remote configuration calls this whenever it arrives. The holiday is on if its window is open too.
  static void RecordRemoteSwitch(HolidayType type, bool isSwitchedOn);
  static const std::vector<HolidayState>& GetRecordedStates();
  static const std::vector<std::string>& GetHolidayScenes();
  static PrizeType GetPrizeTypeByHolidayEvent(HolidayType type);

  static std::int64_t GetHolidayValueCount(HolidayType type);
  /// Adds to the holiday's currency (negative to spend), then raises `HolidayValueChanged`.
  static void AppendHolidayValueCount(HolidayType type, std::int64_t count, float delay = 0);
  static Event<HolidayType>& HolidayValueChanged();

  /// When the location's collectible comes back.
  static Ticks GetTimeCollectionHolidayObject(LocationType location, HolidayType type);
  static void SetTimeCollectingHolidayObject(LocationType location, HolidayType type);
  static bool IsAvailableToSpawn(LocationType location, HolidayType type);

  static HolidayPrizeState GetHolidayMachinePrizeState(HolidayType type);
  static HolidayPrizeState GetHolidayContainerPrizeState(HolidayType type);
  static void SetHolidayMachineCollected(HolidayType type);
  static void SetHolidayContainerCollected(HolidayType type);

  /// When the big oil event's doubling ends; 0 without one.
  static Ticks GetBigOilEventBonusX2();
  static void SetBigOilEventBonusX2(float hours);
  /// Extends a running doubling; one that is over, or never ran, starts from now.
  static void AppendBigOilEventBonusX2(float hours);
  /// Switches the doubling off and forgets its end.
  static void ClearBigOilEventBonusX2();
  static bool GetBigOilEventBonusActive();
  static void SetBigOilEventBonusActive(bool isActive);
};

}  // namespace Korvane::Gushmore
