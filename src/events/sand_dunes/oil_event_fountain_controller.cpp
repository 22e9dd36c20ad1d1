/*
 * Initialises the dunes' fountain slots and then their robot, and offers a random slot whose
 * controller isn't active.
 */
#include "events/sand_dunes/oil_event_fountain_controller.h"

#include "engine/base/random.h"
#include "extraction/robot/assistant_robot_handler.h"
#include "locations/scene/common_location_controller.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(OilEventFountainController);

void OilEventFountainController::Declare(Fields& fields) { fields("fountain", _fountains)("robot", _handler); }

void OilEventFountainController::Start() {
  for (const OilFountain& fountain : _fountains) fountain.controller->Init(CurrentLocation(), fountain.index);
  _handler->Init(this, CurrentLocation());
}

const OilFountain* OilEventFountainController::GetFountain() const {
  // The candidates are pointers into _fountains, and one of them is returned, so the caller may
  // use it only as long as that vector isn't changed.
  std::vector<const OilFountain*> free;
  for (const OilFountain& fountain : _fountains) {
    if (!fountain.controller->Active()) free.push_back(&fountain);
  }
  return free.empty() ? nullptr : Random::Pick(free);
}

}  // namespace Korvane::Gushmore
