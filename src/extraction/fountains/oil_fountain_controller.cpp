/*
 * Brings a slot's saved state onto the screen. `Init` restores a fountain as gushing or as capped
 * by its pump, and shows nothing when the slot is idle or its type has no record.
 * `ActivateFountain` picks a new fountain and saves its type before showing it, so a later `Init`
 * finds the same one.
 */
#include "extraction/fountains/oil_fountain_controller.h"

#include "extraction/fountains/oil_fountain_utils.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(OilFountainController);

void OilFountainController::Init(LocationType location, int index) {
  _locationType = location;
  _pumpFountainIndex = index;
  const Fountain* fountain =
      OilFountainSettings::Instance().GetFountain(OilFountainUtils::GetActiveFountainType(location, index));
  // `Active` reads the two fields set above, so this check has to follow them.
  if (!Active() || fountain == nullptr) return;
  const bool hasPump = OilFountainUtils::GetActiveMiniPump(location, index);
  ShowFountain(*fountain, !hasPump);
  // Has to follow `ShowFountain`: the clicker's `Init` sets the slot and starts the gushing, which
  // `SetupPump` then stops.
  if (hasPump) _clicker->SetupPump();
}

void OilFountainController::ActivateFountain(LocationType location, int index) {
  _locationType = location;
  _pumpFountainIndex = index;
  const Fountain& fountain = OilFountainSettings::Instance().GetFountainByWeights();
  OilFountainUtils::SetActiveFountainType(location, index, fountain.type);
  ShowFountain(fountain, true);
}

bool OilFountainController::Active() const {
  return OilFountainUtils::IsActiveFountain(_locationType, _pumpFountainIndex);
}

void OilFountainController::ShowFountain(const Fountain& fountain, bool spurting) const {
  _clicker->SetActive(true);
  _particleOil->SetActive(spurting);
  _clicker->Init(fountain, _pumpFountainIndex, _locationType);
}

}  // namespace Korvane::Gushmore
