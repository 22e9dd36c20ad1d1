#pragma once

#include <cstdint>

#include "casino/chests/chest_type.h"
#include "engine/base/clock.h"

namespace Korvane::Gushmore {

/// The chest inventory, the opening slots and the advert chest's wait. Instants are UTC.
class ChestUtils final {
 public:
  /// Slots are numbered from 1; the last is for VIPs only.
  static constexpr std::int64_t kNoSlot = 0;
  static constexpr std::int64_t kVipSlot = 4;
  static constexpr Ticks kAdvertSpeedUp = 15 * kTicksPerMinute;
  static constexpr Ticks kDiamondSpeedUp = 5000 * kTicksPerMinute;

  /// Never negative.
  static std::int64_t GetChestsCount(ChestType type);
  /// Returns the new stored count and sends `CHEST_COUNT_CHANGED`.
  static std::int64_t AddChests(ChestType type, std::int64_t count);

  /// The first empty slot that the player may use, or `kNoSlot`.
  static std::int64_t GetFreeSlot();
  static ChestType GetSlotChest(std::int64_t slot);
  static void SetChestSlot(ChestType type, std::int64_t slot);
  /// When the slot's chest is ready.
  static Ticks GetChestSlotTime(std::int64_t slot);
  static void SetChestSlotTime(Ticks time, std::int64_t slot);

  /// Moves a chest from the inventory to the first free slot and returns it; `kNoSlot` when either is lacking.
  static std::int64_t PlaceChest(ChestType type, int openingHours);
  /// 0 for a slot that is ready or empty.
  static Ticks GetSlotTimeLeft(std::int64_t slot);
  static void SpeedUpSlot(std::int64_t slot, Ticks saved);
  /// The diamonds that it costs to skip this much waiting; at least 1.
  static std::int64_t GetSpeedUpPrice(Ticks timeLeft, float pricePerSecond);

  static Ticks GetAdChestOpenTime(ChestType type);
  static void SetAdChestOpenTime(ChestType type, Ticks time);
  /// 0 when the advert chest can be opened.
  static Ticks GetAdChestTimeLeft(ChestType type, int waitingHours);
};

}  // namespace Korvane::Gushmore
