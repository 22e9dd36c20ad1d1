/*
 * On awake, takes the location type from the scene's location controller, leaving NONE where there
 * is none, and makes the inactive prize from its template.
 */
#include "events/collectibles/holiday_controller.h"

#include "core/boot/in_game_services_handler.h"
#include "locations/scene/common_location_controller.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(HolidayController);

void HolidayController::Awake() {
  _controller = InGameServicesHandler::Instance().CommonLocationController();
  if (_controller) locType = _controller->LocationType();
  prize = _prizeTemplate.Instantiate<HolidayPrize>(GetObject());
  prize->SetActive(false);
}

}  // namespace Korvane::Gushmore
