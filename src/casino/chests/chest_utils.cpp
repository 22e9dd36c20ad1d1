/*
 * Keeps chest counts, slots and waits as plain numbers in the save, under keys built from the
 * grade or slot. `PlaceChest` ties them together: it finds a slot, takes a chest from the count
 * and writes the slot's grade and ready time. Waits are not counted down anywhere; they are worked
 * out from the saved instant and the current UTC time at each call.
 */
#include "casino/chests/chest_utils.h"

#include <algorithm>
#include <string>

#include "core/boot/context.h"
#include "core/messaging/messenger.h"
#include "core/premium/prem_purchase_utils.h"
#include "engine/base/format.h"
#include "engine/base/numbers.h"

namespace Korvane::Gushmore {
namespace {

// These texts name saved values, so changing one would leave the values already stored under it
// unread.
std::string CountKey(ChestType type) { return Concat("PackUtils_pack_count_", type); }
std::string SlotTypeKey(std::int64_t slot) { return Concat("CASE_SLOT_", slot, "_TYPE"); }
std::string SlotTimeKey(std::int64_t slot) { return Concat("CASE_SLOT_", slot, "_TIME"); }
std::string AdChestKey(ChestType type) { return Concat("ChestUtils.AD_CHEST_OPEN_TIME_", type); }

// An instant in the past gives 0 rather than a negative wait.
Ticks TimeUntil(Ticks instant) { return std::max<Ticks>(SaturatingSubtract(instant, Clock::UtcTicks()), 0); }

}  // namespace

std::int64_t ChestUtils::GetChestsCount(ChestType type) {
  return std::max<std::int64_t>(Context::DataHelper().GetLong(CountKey(type)), 0);
}

std::int64_t ChestUtils::AddChests(ChestType type, std::int64_t count) {
  // The count may be negative, as when `PlaceChest` takes one chest out.
  const std::int64_t stored = Context::DataHelper().AppendLong(CountKey(type), count);
  Messenger::Broadcast(MessengerKeys::CHEST_COUNT_CHANGED);
  return stored;
}

std::int64_t ChestUtils::GetFreeSlot() {
  // Slots 1 to 4 are searched for a VIP, 1 to 3 for others.
  const std::int64_t lastSlot = PremPurchaseUtils::IsPurchased(PremPurchaseType::VIP) ? kVipSlot : kVipSlot - 1;
  for (std::int64_t slot = 1; slot <= lastSlot; ++slot) {
    if (GetSlotChest(slot) == ChestType::NONE) return slot;
  }
  return kNoSlot;
}

ChestType ChestUtils::GetSlotChest(std::int64_t slot) {
  // A stored number that matches no grade reads as an empty slot.
  return EnumFromNumber<ChestType>(Context::DataHelper().GetLong(SlotTypeKey(slot))).value_or(ChestType::NONE);
}

void ChestUtils::SetChestSlot(ChestType type, std::int64_t slot) {
  Context::DataHelper().SetLong(SlotTypeKey(slot), static_cast<int>(type));
}

Ticks ChestUtils::GetChestSlotTime(std::int64_t slot) { return Context::DataHelper().GetLong(SlotTimeKey(slot)); }

void ChestUtils::SetChestSlotTime(Ticks time, std::int64_t slot) {
  Context::DataHelper().SetLong(SlotTimeKey(slot), time);
}

std::int64_t ChestUtils::PlaceChest(ChestType type, int openingHours) {
  const std::int64_t slot = GetFreeSlot();
  // Both conditions are checked before anything is written, so a refusal leaves the inventory and
  // slots as they were.
  if (slot == kNoSlot || GetChestsCount(type) == 0) return kNoSlot;
  AddChests(type, -1);
  SetChestSlot(type, slot);
  SetChestSlotTime(Clock::UtcTicks() + openingHours * kTicksPerHour, slot);
  return slot;
}

Ticks ChestUtils::GetSlotTimeLeft(std::int64_t slot) {
  return GetSlotChest(slot) == ChestType::NONE ? 0 : TimeUntil(GetChestSlotTime(slot));
}

void ChestUtils::SpeedUpSlot(std::int64_t slot, Ticks saved) {
  // Moves the ready instant earlier: with 40 minutes left, saving 15 leaves 25. Saving more than
  // is left puts it in the past, which reads as ready.
  SetChestSlotTime(SaturatingSubtract(GetChestSlotTime(slot), saved), slot);
}

std::int64_t ChestUtils::GetSpeedUpPrice(Ticks timeLeft, float pricePerSecond) {
  const float seconds = static_cast<float>(timeLeft) / static_cast<float>(kTicksPerSecond);
  // At 0.5 a second, 90 seconds cost 45. A price or wait of 0 still costs 1.
  return std::max<std::int64_t>(Saturate(pricePerSecond * seconds), 1);
}

Ticks ChestUtils::GetAdChestOpenTime(ChestType type) { return Context::DataHelper().GetLong(AdChestKey(type)); }

void ChestUtils::SetAdChestOpenTime(ChestType type, Ticks time) {
  Context::DataHelper().SetLong(AdChestKey(type), time);
}

Ticks ChestUtils::GetAdChestTimeLeft(ChestType type, int waitingHours) {
  // Unlike a slot, which stores when it is ready, this stores the opening instant, and the wait is
  // added on reading.
  return TimeUntil(SaturatingAdd(GetAdChestOpenTime(type), waitingHours * kTicksPerHour));
}

}  // namespace Korvane::Gushmore
