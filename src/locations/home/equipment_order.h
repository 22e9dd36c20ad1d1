#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/base/enum.h"
#include "events/christmas/christmas_utils.h"

namespace Korvane::Gushmore {

/// The pumps (`MachineType`) or the barrels (`HomeContainerType`) in the order of the equipment shop.
template <class Kind>
std::vector<Kind> EquipmentOrder() {
  std::vector<Kind> kinds = EnumValues<Kind>();
  std::ranges::sort(kinds);
  std::erase(kinds, Kind::NONE);
  const auto moveTo = [&kinds](Kind kind, int index) {
    std::erase(kinds, kind);
    kinds.insert(kinds.begin() + index, kind);
  };
  moveTo(Kind::CACTUS, 1);
  moveTo(Kind::ZOMBIE, 3);
  if (ChristmasUtils::IsActiveChristmas()) std::swap(kinds.front(), kinds.back());
  return kinds;
}

}  // namespace Korvane::Gushmore
