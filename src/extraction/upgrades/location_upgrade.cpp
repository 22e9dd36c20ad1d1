/*
 * Formats an upgrade row as one line of text, with the base price unwrapped through Value();
 * argument 0, the type, fills both the leading label and _legacyDataKey.
 */
#include "extraction/upgrades/location_upgrade.h"

#include "engine/base/format.h"

namespace Korvane::Gushmore {

std::string LocationUpgrade::ToString() const {
  return Format(
      "{0} : _reusable={1}; _basePrice={2}; _priceType={3}; _dependency={4}; _passiveExtractionBonus={5}; "
      "_containerVolumeBonus={6}; _containerExtractionBonus={7}; _legacyDataKey={0}; ",
      type, reusable, basePrice.Value(), priceType, dependency, passiveExtractionBonus, containerVolumeBonus,
      containerExtractionBonus);
}

}  // namespace Korvane::Gushmore
