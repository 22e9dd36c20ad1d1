/*
 * Keeps the rent and cooldown records of the gold and cactus items and switches equipment when a
 * rent starts or ends. Each record is a flag in the preferences with an end time in the saved
 * data, and the slot itself holds only the keys, so copies of it act on the same records.
 * StartRent writes both records, after which EndRent and EndCooldown clear them separately. Expire
 * does this for records whose time has passed.
 */
#include "progression/equipment/rent_slot.h"

#include "core/boot/context.h"
#include "core/messaging/messenger.h"
#include "core/premium/prem_purchase_utils.h"
#include "engine/base/preferences.h"
#include "extraction/containers/home_container_utils.h"
#include "extraction/machines/machine_utils.h"

namespace Korvane::Gushmore {
namespace {

using enum RentTypes;

constexpr Ticks kCactusRent = 12 * kTicksPerHour;
constexpr Ticks kVipGoldRent = 20 * kTicksPerMinute;
constexpr Ticks kProKitGoldRent = 10 * kTicksPerMinute;
// Counted from the start of the rent, not from its end: after a 12 hour cactus rent, 12 hours of
// waiting remain.
constexpr Ticks kCooldown = 24 * kTicksPerHour;

/// An end of 0 clears the record.
void WriteRecord(RentTypes flagKey, RentTypes endKey, Ticks end) {
  // The flag and the end time are written together, since the state tests read the flag and the
  // timers read the end. The enum names serve as storage keys, so renaming a constant loses touch
  // with its saved record.
  Preferences::SetInt(EnumName(flagKey), end != 0 ? 1 : 0);
  Context::DataHelper().SetLong(EnumName(endKey), end);
}

}  // namespace

std::optional<RentSlot> RentSlot::Of(MachineType type) {
  constexpr Keys kGold{PUMP_START, PUMP_TICKS, PUMP_COOLDOWN, PUMP_COOLDOWN_TICKS};
  constexpr Keys kCactus{ZOMBIE_PUMP_START, ZOMBIE_PUMP_TICKS, ZOMBIE_PUMP_COOLDOWN, ZOMBIE_PUMP_COOLDOWN_TICKS};
  const bool isGold = type == MachineType::GOLD;
  // Only gold and cactus have records; every other kind gets no slot and so cannot be rented.
  if (!isGold && type != MachineType::CACTUS) return std::nullopt;
  return RentSlot(isGold ? kGold : kCactus, /*isPump=*/true, isGold);
}

std::optional<RentSlot> RentSlot::Of(HomeContainerType type) {
  constexpr Keys kGold{BARREL_START, BARREL_TICKS, BARREL_COOLDOWN, BARREL_COOLDOWN_TICKS};
  constexpr Keys kCactus{ZOMBIE_BARREL_START, ZOMBIE_BARREL_TICKS, ZOMBIE_BARREL_COOLDOWN,
                         ZOMBIE_BARREL_COOLDOWN_TICKS};
  const bool isGold = type == HomeContainerType::GOLD;
  if (!isGold && type != HomeContainerType::CACTUS) return std::nullopt;
  return RentSlot(isGold ? kGold : kCactus, /*isPump=*/false, isGold);
}

bool RentSlot::IsOffered() const {
  // Cactus is open to everyone, while gold requires one of the premium purchases.
  return !_isGold || PremPurchaseUtils::IsPurchased({PremPurchaseType::VIP, PremPurchaseType::PRO_KIT});
}

bool RentSlot::IsRented() const { return Preferences::GetSwitch(EnumName(_keys.rented)); }

bool RentSlot::IsCoolingDown() const { return Preferences::GetSwitch(EnumName(_keys.coolingDown)); }

Ticks RentSlot::GetRentEnd() const { return Context::DataHelper().GetLong(EnumName(_keys.rentEnd)); }

Ticks RentSlot::GetCooldownEnd() const { return Context::DataHelper().GetLong(EnumName(_keys.cooldownEnd)); }

void RentSlot::StartRent() const {
  const Ticks now = Clock::UtcTicks();
  // Both records are written before the equipment changes, so that whatever reacts to the change
  // already finds the rent and its end time.
  WriteRecord(_keys.rented, _keys.rentEnd, now + GetRentDuration());
  WriteRecord(_keys.coolingDown, _keys.cooldownEnd, now + kCooldown);
  if (_isPump) {
    Messenger::Broadcast(MessengerKeys::RENT_EQUIPMENT_APPLIED);
    MachineUtils::SetActiveMachine(_isGold ? MachineType::GOLD : MachineType::CACTUS);
  } else {
    HomeContainerUtils::SetActiveHomeContainer(_isGold ? HomeContainerType::GOLD : HomeContainerType::CACTUS);
  }
}

void RentSlot::EndRent() const {
  // The cooldown record is left alone, so the item goes from rented to cooling down.
  WriteRecord(_keys.rented, _keys.rentEnd, 0);
  if (_isPump) {
    MachineUtils::SetActiveMachine(MachineType::NORMAL);
  } else {
    HomeContainerUtils::SetActiveHomeContainer(HomeContainerType::NORMAL);
  }
}

void RentSlot::EndCooldown() const { WriteRecord(_keys.coolingDown, _keys.cooldownEnd, 0); }

void RentSlot::Expire() const {
  // One call clears at most one record. If both times have passed, the first call ends the rent
  // and the next one ends the cooldown.
  if (IsRented()) {
    if (GetRentEnd() < Clock::UtcTicks()) EndRent();
  } else if (IsCoolingDown() && GetCooldownEnd() < Clock::UtcTicks()) {
    EndCooldown();
  }
}

Ticks RentSlot::GetRentDuration() const {
  if (!_isGold) return kCactusRent;
  // VIP is tested first, so a player with both purchases gets 20 minutes and not 10.
  if (PremPurchaseUtils::IsPurchased(PremPurchaseType::VIP)) return kVipGoldRent;
  return PremPurchaseUtils::IsPurchased(PremPurchaseType::PRO_KIT) ? kProKitGoldRent : 0;
}

}  // namespace Korvane::Gushmore
