/*
 * Decides which holidays are on and keeps what is saved about them. RecordRemoteSwitch combines
 * each remote switch with the date window from GetHoliday and appends the outcome to a list in
 * memory, and IsHolidayActive reads that list instead of the clock. Currency goes through
 * HolidayValueCounter, while collectible times, prize flags and the x2 bonus are plain numbers in
 * the save.
 */
#include "events/holidays/holiday_utils.h"

#include <algorithm>

#include "core/boot/context.h"
#include "engine/base/format.h"
#include "engine/base/numbers.h"
#include "events/holidays/holiday_context.h"
#include "events/holidays/holiday_state.h"
#include "events/holidays/holiday_value_counter.h"

namespace Korvane::Gushmore {
namespace {

constexpr Ticks kCollectibleRespawn = 3 * kTicksPerHour;
constexpr const char* kBonusEndKey = "BigOilEventX2Bonus";
constexpr const char* kBonusActiveKey = "BigOilEventX2Bonus_active";

struct Calendar {
  // The year is fixed when the calendar is first read. A session begun in December therefore keeps
  // its Christmas window up to 7 January and doesn't jump to the next one at New Year.
  int year = Clock::UtcNow().year;
  std::vector<HolidayState> states;
};

struct CurrencyEvents {
  Event<HolidayType> valueChanged;
};

std::string CollectibleKey(LocationType location, HolidayType type) {
  return Concat("HOLIDAY_TIME_UNTIL_COLLECTION_", type, "_location_", location);
}

// The key names the machine and not the holiday, so all holidays that map to NONE share one
// record.
std::string MachinePrizeKey(HolidayType type) {
  return Concat("HolidayUtils.HolidayPrizeKey_MACHINE_TYPE_", HolidayContext::GetMachineByHoliday(type));
}

std::string ContainerPrizeKey(HolidayType type) {
  return Concat("HolidayUtils.HolidayPrizeKey_CONTAINER_TYPE_", HolidayContext::GetContainerByHoliday(type));
}

// Zero reads as WAITING and any other number as COLLECTED; NONE is not returned from here.
HolidayPrizeState ReadPrizeState(const std::string& key) {
  return Context::DataHelper().GetLong(key) != 0 ? HolidayPrizeState::COLLECTED : HolidayPrizeState::WAITING;
}

// Both the conversion to ticks and the sum saturate, so a huge number of hours gives the latest
// possible end and doesn't wrap round into the past.
void SetBonusEnd(Ticks from, float hours) {
  Context::DataHelper().SetLong(kBonusEndKey, SaturatingAdd(from, Saturate(hours * static_cast<float>(kTicksPerHour))));
}

}  // namespace

std::optional<Holiday> HolidayUtils::GetHoliday(HolidayType type) {
  const int year = Statics::Get<Calendar>().year;
  switch (type) {
    case HolidayType::CHRISTMAS:
      return Holiday({year, 11, 28}, {year + 1, 1, 7});
    case HolidayType::HALLOWEEN:
      return Holiday({year, 10, 30}, {year, 11, 25});
    case HolidayType::BIG_OIL_EVENT:
      return Holiday({year, 9, 10}, {year, 10, 1});
    default:
      return std::nullopt;
  }
}

// The first record of a type wins. If the first arrival says off and a later one says on, the
// holiday stays off until the list is built anew. A type without a record is off.
bool HolidayUtils::IsHolidayActive(HolidayType type) {
  const auto& states = Statics::Get<Calendar>().states;
  const auto first = std::ranges::find(states, type, &HolidayState::GetType);
  return first != states.end() && first->GetState();
}

void HolidayUtils::RecordRemoteSwitch(HolidayType type, bool isSwitchedOn) {
  const std::optional<Holiday> holiday = GetHoliday(type);
  // The window is checked here, once, so a holiday recorded as on stays on after its finish. One
  // without dates is recorded as off whatever the switch says.
  Statics::Get<Calendar>().states.emplace_back(type, isSwitchedOn && holiday && holiday->IsActiveHoliday());
}

const std::vector<HolidayState>& HolidayUtils::GetRecordedStates() { return Statics::Get<Calendar>().states; }

const std::vector<std::string>& HolidayUtils::GetHolidayScenes() {
  static const std::vector<std::string> scenes{"sand_dunes"};
  return scenes;
}

PrizeType HolidayUtils::GetPrizeTypeByHolidayEvent(HolidayType type) {
  switch (type) {
    case HolidayType::CHRISTMAS:
      return PrizeType::Toy;
    case HolidayType::HALLOWEEN:
      return PrizeType::Halloween;
    case HolidayType::BIG_OIL_EVENT:
      return PrizeType::BIG_OIL_SKIP_EXTRACT;
    default:
      return PrizeType::NONE;
  }
}

std::int64_t HolidayUtils::GetHolidayValueCount(HolidayType type) {
  return HolidayValueCounter::GetHolidayValueCount(type);
}

void HolidayUtils::AppendHolidayValueCount(HolidayType type, std::int64_t count, float delay) {
  // The count is saved before the event is raised, so a listener that reads it back gets the new
  // value.
  HolidayValueCounter::AppendHolidayValueCount(type, count, delay);
  HolidayValueChanged().Invoke(type);
}

Event<HolidayType>& HolidayUtils::HolidayValueChanged() { return Statics::Get<CurrencyEvents>().valueChanged; }

Ticks HolidayUtils::GetTimeCollectionHolidayObject(LocationType location, HolidayType type) {
  return Context::DataHelper().GetLong(CollectibleKey(location, type));
}

void HolidayUtils::SetTimeCollectingHolidayObject(LocationType location, HolidayType type) {
  // An object collected at 12:00 may spawn again from 15:00 on.
  Context::DataHelper().SetLong(CollectibleKey(location, type), Clock::UtcTicks() + kCollectibleRespawn);
}

bool HolidayUtils::IsAvailableToSpawn(LocationType location, HolidayType type) {
  return Clock::UtcTicks() >= GetTimeCollectionHolidayObject(location, type);
}

HolidayPrizeState HolidayUtils::GetHolidayMachinePrizeState(HolidayType type) {
  return ReadPrizeState(MachinePrizeKey(type));
}

HolidayPrizeState HolidayUtils::GetHolidayContainerPrizeState(HolidayType type) {
  return ReadPrizeState(ContainerPrizeKey(type));
}

void HolidayUtils::SetHolidayMachineCollected(HolidayType type) {
  Context::DataHelper().SetLong(MachinePrizeKey(type), 1);
}

void HolidayUtils::SetHolidayContainerCollected(HolidayType type) {
  Context::DataHelper().SetLong(ContainerPrizeKey(type), 1);
}

Ticks HolidayUtils::GetBigOilEventBonusX2() { return Context::DataHelper().GetLong(kBonusEndKey); }

// This writes just the end. The flag that the yields read is switched on by
// BigOilEventBonusController when it sets up its timer.
void HolidayUtils::SetBigOilEventBonusX2(float hours) { SetBonusEnd(Clock::UtcTicks(), hours); }

void HolidayUtils::AppendBigOilEventBonusX2(float hours) {
  // At 13:00, adding 1.5 hours to an end of 14:00 gives 15:30, while an end of 12:00 is already
  // past and gives 14:30.
  SetBonusEnd(std::max(GetBigOilEventBonusX2(), Clock::UtcTicks()), hours);
}

void HolidayUtils::ClearBigOilEventBonusX2() {
  // The flag has to go off along with the end, because GoldenOilUtils::GetBonusFactor looks at the
  // flag alone.
  SetBigOilEventBonusActive(false);
  Context::DataHelper().SetLong(kBonusEndKey, 0);
}

bool HolidayUtils::GetBigOilEventBonusActive() { return Context::DataHelper().GetLong(kBonusActiveKey) == 1; }

void HolidayUtils::SetBigOilEventBonusActive(bool isActive) {
  Context::DataHelper().SetLong(kBonusActiveKey, isActive ? 1 : 0);
}

}  // namespace Korvane::Gushmore
