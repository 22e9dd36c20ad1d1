/*
 * Ties the display data of the researches to a content file and finds a row by its research type.
 * Shipped gives access to the asset, whose Declare maps the shared icons and the list of rows.
 */
#include "progression/research/research_info_setups.h"

#include "core/catalogue/catalogue.h"
#include "engine/content/fields.h"
#include "engine/content/registry.h"

namespace Korvane::Gushmore {

GUSHMORE_DATA(ResearchInfoSetups);

// The quoted names are the keys used in the data, and some differ from the members: nameKey is
// read from "name".
void ResearchInfoSetup::Declare(Fields& fields) {
  fields("type", type)("sprite", sprite)("completedSprite", completedSprite)("name", nameKey);
  fields("description", descriptionKey)("descriptionSprite", descriptionSprite);
}

const ResearchInfoSetups& ResearchInfoSetups::Shipped() { return Data::Get<ResearchInfoSetups>("research/researches"); }

void ResearchInfoSetups::Declare(Fields& fields) {
  fields("machineExtractionIcon", machineExtractionIcon)("machineDiamondChanceIcon", machineDiamondChanceIcon);
  fields("containerVolumeIcon", containerVolumeIcon)("containerExtractionIcon", containerExtractionIcon);
  fields("research", _setups);
}

const ResearchInfoSetup& ResearchInfoSetups::Get(ResearchType type) const { return RowOf(_setups, type); }

}  // namespace Korvane::Gushmore
