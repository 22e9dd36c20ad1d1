#pragma once

#include <cstdint>
#include <optional>

#include "core/grants/price_type.h"
#include "extraction/containers/home_container_type.h"
#include "extraction/machines/machine_type.h"
#include "progression/equipment/custom_item_state.h"
#include "progression/equipment/rent_slot.h"

namespace Korvane::Gushmore {

/// A pump or a barrel as the equipment shop deals in it. It is a plain value: the state is read on every call.
class CustomItemData final {
 public:
  explicit CustomItemData(MachineType type);
  explicit CustomItemData(HomeContainerType type);

  bool IsPump() const { return _machineType != MachineType::NONE; }
  /// `NONE` for a barrel.
  MachineType GetMachineType() const { return _machineType; }
  /// `NONE` for a pump.
  HomeContainerType GetHomeContainerType() const { return _homeContainerType; }
  std::int64_t Price() const { return _price; }
  PriceType GetPriceType() const { return _priceType; }

  CustomItemState State() const;
  /// It has no price, and is not the one that every player starts with.
  bool IsLaboratoryItem() const;

  /// None for a kind that is never rented.
  const std::optional<RentSlot>& Rent() const { return _rent; }
  /// Whether this player may rent it, now or after the cooldown.
  bool IsRentable() const { return _rent && _rent->IsOffered(); }
  bool IsAlreadyRented() const { return _rent && _rent->IsRented(); }
  bool IsCooldownRentInProgress() const { return _rent && _rent->IsCoolingDown(); }

 private:
  bool IsApplied() const;
  bool IsOwned() const;
  CustomItemState BuyingState() const;

  MachineType _machineType = MachineType::NONE;
  HomeContainerType _homeContainerType = HomeContainerType::NONE;
  std::int64_t _price;
  PriceType _priceType;
  std::optional<RentSlot> _rent;
};

}  // namespace Korvane::Gushmore
