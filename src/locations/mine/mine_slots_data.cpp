/*
 * Finds the first entry for a kind of ground, so later duplicates are ignored, and picks one of
 * its pictures at random.
 */
#include "locations/mine/mine_slots_data.h"

#include <algorithm>

#include "engine/base/random.h"
#include "engine/content/registry.h"

namespace Korvane::Gushmore {

GUSHMORE_DATA(MineSlotsData);

Sprite MineSlotsData::GetSlotSprite(GroundType type) const {
  const auto entry = std::ranges::find(_grounds, type, &MineSlotData::type);
  return entry == _grounds.end() || entry->sprites.empty() ? Sprite() : Random::Pick(entry->sprites);
}

}  // namespace Korvane::Gushmore
