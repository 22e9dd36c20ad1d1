/*
 * Works out what the shop can offer for a pump or barrel. The constructors copy the price and look
 * up the rent slot, while State reads ownership, the active kind and the rent records afresh on
 * every call. The first test that matches in State decides, so the order of its tests matters.
 */
#include "progression/equipment/custom_item_data.h"

#include <stdexcept>

#include "engine/base/format.h"
#include "extraction/containers/home_container_utils.h"
#include "extraction/containers/home_containers_container.h"
#include "extraction/machines/machine_utils.h"
#include "extraction/machines/machines_container.h"

namespace Korvane::Gushmore {

// The other type member keeps its default NONE, which is how IsPump tells the two families apart.
CustomItemData::CustomItemData(MachineType type)
    : _machineType(type),
      _price(MachinesContainer::Get(type).price.Value()),
      _priceType(MachinesContainer::Get(type).priceType),
      _rent(RentSlot::Of(type)) {}

CustomItemData::CustomItemData(HomeContainerType type)
    : _homeContainerType(type),
      _price(HomeContainersContainer::Get(type).price.Value()),
      _priceType(HomeContainersContainer::Get(type).priceType),
      _rent(RentSlot::Of(type)) {}

CustomItemState CustomItemData::State() const {
  using enum CustomItemState;
  if (IsApplied()) return APPLIED;
  if (IsOwned()) return WAIT_FOR_APPLY;
  // The rent comes before the cooldown because RentSlot::StartRent sets both flags at once. The
  // other way round, a rented item would look as if it were cooling down.
  if (IsAlreadyRented()) return IS_RENTED;
  // A gold item stays on sale for diamonds during its cooldown; a cactus item has to be waited
  // for.
  if (IsCooldownRentInProgress()) return _rent->IsGold() ? BUY_FOR_DIAMONDS : IS_COOLDOWN;
  if (IsRentable()) return RENT;
  if (_machineType == MachineType::BIG_OIL_EVENT) return OPEN_IN_EVENT;
  return _price == 0 ? CLOSED : BuyingState();
}

bool CustomItemData::IsLaboratoryItem() const {
  // The type of the other family is NONE, so its comparison passes and the item's own kind
  // decides.
  return _price == 0 && _machineType != MachineType::NORMAL && _homeContainerType != HomeContainerType::NORMAL;
}

bool CustomItemData::IsApplied() const {
  return IsPump() ? MachineUtils::GetActiveMachineType() == _machineType
                  : HomeContainerUtils::GetActiveHomeContainerType() == _homeContainerType;
}

bool CustomItemData::IsOwned() const {
  return IsPump() ? MachineUtils::IsMachineOwned(_machineType)
                  : HomeContainerUtils::IsHomeContainerOwned(_homeContainerType);
}

CustomItemState CustomItemData::BuyingState() const {
  switch (_priceType) {
    case PriceType::MONEY:
      return CustomItemState::BUY_FOR_MONEY;
    case PriceType::DIAMONDS:
      return CustomItemState::BUY_FOR_DIAMONDS;
    case PriceType::CHRISTMAS_TOY:
      return CustomItemState::BUY_FOR_CHRISTMAS_TOYS;
    case PriceType::PUMPKINS:
      return CustomItemState::BUY_FOR_PUMPKINS;
    default:
      throw std::out_of_range(Concat("Price type is not supported: ", _priceType));
  }
}

}  // namespace Korvane::Gushmore
