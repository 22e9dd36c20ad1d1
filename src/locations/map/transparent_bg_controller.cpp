/*
 * Switches the dimming graphic on or off and, through ShowOnly, lights at most one mask.
 */
#include "locations/map/transparent_bg_controller.h"

#include "engine/render/graphic.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(TransparentBgController);

void TransparentBgController::Declare(Fields& fields) {
  using enum LocationType;
  // Indexing creates the map entries, so these six types are the ones that pass the contains check
  // in SetMask.
  fields("mine", _masks[MINE])("forge", _masks[FORGE])("laboratory", _masks[LABORATORY]);
  fields("island", _masks[ISLAND])("city", _masks[BIG_CITY])("casino", _masks[CASINO]);
}

void TransparentBgController::SetMask(LocationType type) {
  Get<Graphic>()->SetEnabled(true);
  if (_masks.contains(type)) ShowOnly(type);
}

void TransparentBgController::Hide() {
  // No mask is declared under NONE, so this turns them all off.
  ShowOnly(LocationType::NONE);
  Get<Graphic>()->SetEnabled(false);
}

void TransparentBgController::ShowOnly(LocationType type) {
  for (const auto& [location, mask] : _masks) mask->SetActive(location == type);
}

}  // namespace Korvane::Gushmore
