/*
 * Picks one sprite for the head of the upgrade list. The machine list has its own sprite whatever
 * the location is.
 */
#include "extraction/upgrades_dialog/location_pomp_icon.h"

#include <algorithm>

#include "engine/widgets/image.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(LocationPompIcon);

void LocationPompIcon::Declare(Fields& fields) { fields("machine", _machine)("home", _home)("emblem", _emblems); }

void LocationPompIcon::Setup(LocationType locationType, UpgradeType upgradeType) {
  // If a location is listed twice, the first entry wins.
  const auto emblem = std::ranges::find(_emblems, locationType, &Emblem::location);
  const Sprite& ofLocation = emblem != _emblems.end() ? emblem->sprite : _home;
  Get<Image>()->SetSprite(upgradeType == UpgradeType::MACHINE ? _machine : ofLocation);
}

}  // namespace Korvane::Gushmore
