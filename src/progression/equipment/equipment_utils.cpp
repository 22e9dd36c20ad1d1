/*
 * Applies shop decisions to the saved game and reports them to analytics. Each method first tells
 * pumps from barrels and then calls the utilities of that family. Payment and handover are
 * separate steps: SetPurchased only grants, and BuyWithHolidayCurrency takes the price first and
 * then calls it. Neither checks the balance, so callers ask CanAfford beforehand when the price
 * has to be covered.
 */
#include "progression/equipment/equipment_utils.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "core/analytics/amplitude_event_sender.h"
#include "core/analytics/analytics_utils.h"
#include "core/boot/context.h"
#include "core/save/abstract_data_helper.h"
#include "core/wallet/counter_manager.h"
#include "events/christmas/christmas_utils.h"
#include "events/holidays/holiday_utils.h"
#include "extraction/containers/home_container_utils.h"
#include "extraction/machines/machine_utils.h"
#include "progression/constructor/constructor_utils.h"
#include "progression/forge/forge_utils.h"

namespace Korvane::Gushmore {

namespace {

// Part of the saved game: with another key, players who have used their first rent would be
// offered it again.
constexpr const char* kFirstRentKey = "Constants.Rent.IS_FIRST_RENT";

std::string KindName(const CustomItemData& item) {
  return item.IsPump() ? EnumName(item.GetMachineType()) : EnumName(item.GetHomeContainerType());
}

void CompleteConstructor(ConstructorType type) {
  ConstructorUtils::SetConstructorOwned(type);
  ConstructorUtils::SetAllPartsOwned(type);
  const std::int64_t parts = ConstructorUtils::GetPartsCount(type);
  // The count is only ever raised: with 5 parts in all, 3 forged become 5, while 7 would stay 7.
  ForgeUtils::SetForgeCreatedPartsCount(type, std::max(ForgeUtils::GetForgeCreatedPartsCount(type), parts));
}

}  // namespace

// Goes by the price type alone, whether or not the event is running.
std::optional<HolidayType> EquipmentUtils::HolidayOf(const CustomItemData& item) {
  if (item.GetPriceType() == PriceType::CHRISTMAS_TOY) return HolidayType::CHRISTMAS;
  if (item.GetPriceType() == PriceType::PUMPKINS) return HolidayType::HALLOWEEN;
  return std::nullopt;
}

bool EquipmentUtils::CanAfford(const CustomItemData& item) {
  if (const auto holiday = HolidayOf(item)) return HolidayUtils::GetHolidayValueCount(*holiday) >= item.Price();
  // With the holiday currencies dealt with above, every price type other than diamonds is measured
  // in money.
  const CounterType currency = item.GetPriceType() == PriceType::DIAMONDS ? CounterType::DIAMONDS : CounterType::MONEY;
  return Context::Wallet().GetCounterValue(currency) >= static_cast<double>(item.Price());
}

void EquipmentUtils::SetPurchased(const CustomItemData& item) {
  if (!item.IsPump()) return HomeContainerUtils::SetHomeContainerOwned(item.GetHomeContainerType(), true);
  MachineUtils::SetMachineOwned(item.GetMachineType(), true);
  // Owning the pump implies that its constructor is finished, so the constructor, its parts and
  // the forge count are brought into line.
  if (const auto constructor = ConstructorUtils::FindByMachine(item.GetMachineType()))
    CompleteConstructor(*constructor);
}

void EquipmentUtils::BuyWithHolidayCurrency(const CustomItemData& item) {
  // Throws for an item that is not priced in a holiday currency.
  const HolidayType holiday = HolidayOf(item).value();
  HolidayUtils::AppendHolidayValueCount(holiday, -item.Price());
  // The event keeps its own record of the collected prize, apart from the ownership set below.
  item.IsPump() ? HolidayUtils::SetHolidayMachineCollected(holiday)
                : HolidayUtils::SetHolidayContainerCollected(holiday);
  SetPurchased(item);
  // Christmas has a second count that falls with the toys: a price of 50 takes 50 from each.
  if (holiday == HolidayType::CHRISTMAS) ChristmasUtils::AppendGiftsCount(-item.Price());
}

void EquipmentUtils::SetApplied(const CustomItemData& item) {
  // The name of the enum constant is what analytics receives, so renaming a kind changes the
  // reported value.
  const std::string kind = KindName(item);
  if (item.IsPump()) {
    MachineUtils::SetActiveMachine(item.GetMachineType());
    AnalyticsUtils::SendNestedEvent("pump_choice", {"pump_type", kind});
    Context::Analytics().SendEvent(AmplitudeEventsKeys::pump_apply, {{AmplitudeParameter::type, kind}});
  } else {
    HomeContainerUtils::SetActiveHomeContainer(item.GetHomeContainerType());
    AnalyticsUtils::SendNestedEvent("barrel_choice", {"barrel_type", kind});
    Context::Analytics().SendEvent(AmplitudeEventsKeys::barrel_apply, {{AmplitudeParameter::type, kind}});
  }
}

void EquipmentUtils::SendUnlockEvent(const CustomItemData& item) {
  Context::Analytics().SendEvent(item.IsPump() ? AmplitudeEventsKeys::pump_unlock : AmplitudeEventsKeys::barrel_unlock,
                                 {{AmplitudeParameter::type, KindName(item)}});
}

// Only a stored 1 counts as used.
bool EquipmentUtils::IsFirstRentUsed() { return Context::DataHelper().GetLong(kFirstRentKey) == 1; }

void EquipmentUtils::SetFirstRentUsed() { Context::DataHelper().SetLong(kFirstRentKey, 1); }

}  // namespace Korvane::Gushmore
