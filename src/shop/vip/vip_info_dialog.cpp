/*
 * Shows one block of advantages large and the others small. Start chooses the block by location,
 * unless OpenInChests has already chosen the chests.
 */
#include "shop/vip/vip_info_dialog.h"

#include "locations/scene/common_location_controller.h"

namespace Korvane::Gushmore {
namespace {

InfoType InfoFor(LocationType location) {
  switch (location) {
    case LocationType::HOME:
      return InfoType::Manual;
    case LocationType::BANK:
      return InfoType::Ads;
    case LocationType::TAX:
      return InfoType::Tax;
    // All other locations share Auto. NONE would land here too, but Start sifts it out first.
    default:
      return InfoType::Auto;
  }
}

}  // namespace

GUSHMORE_COMPONENT(VipInfoDialog);

void VipInfoDialog::Block::Declare(Fields& fields) { fields("type", type)("small", small)("big", big); }

void VipInfoDialog::Declare(Fields& fields) { fields("block", _blocks); }

void VipInfoDialog::Start() {
  // With no location the blocks stay as they were laid out. The flag matters when OpenInChests
  // runs before Start, which would otherwise replace the chests with the location's block.
  if (!_setChests && CurrentLocation() != LocationType::NONE) SetActiveInfo(InfoFor(CurrentLocation()));
}

void VipInfoDialog::SetActiveInfo(InfoType type) {
  // Sets both versions of every block, so a new choice also undoes the last one. A type that no
  // block has leaves them all small.
  for (const Block& block : _blocks) {
    block.big->SetActive(block.type == type);
    block.small->SetActive(block.type != type);
  }
}

void VipInfoDialog::OpenInChests() {
  SetActiveInfo(InfoType::Chests);
  _setChests = true;
}

}  // namespace Korvane::Gushmore
