/*
 * Ignores a request while a load is pending, so a second tap changes nothing. At home the prizes
 * message goes out before the load is asked for.
 */
#include "locations/scene/travel.h"

#include "core/messaging/messenger.h"
#include "engine/scene/scenes.h"
#include "locations/scene/common_location_controller.h"
#include "locations/table/locations_container.h"

namespace Korvane::Gushmore {

void TravelTo(LocationType destination) {
  if (Scenes::IsLoadPending()) return;
  if (CurrentLocation() == LocationType::HOME) {
    Messenger::Broadcast(MessengerKeys::FORGOTTEN_PRIZES, Bundle().Set(MessengerKeys::TO_HOME, false));
  }
  Scenes::Load(LocationsContainer::Get(destination).sceneName);
}

}  // namespace Korvane::Gushmore
