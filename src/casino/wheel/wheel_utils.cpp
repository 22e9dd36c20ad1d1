/*
 * Holds the rules behind the wheel: which sector a roll lands on, which on-screen counter a prize
 * flies to, and whether the daily turn is available. It keeps no state of its own and reads
 * session and location data when asked.
 */
#include "casino/wheel/wheel_utils.h"

#include <algorithm>

#include "core/sessions/session_utils.h"
#include "engine/base/clock.h"
#include "locations/table/location_utils.h"

namespace Korvane::Gushmore {
namespace {

// Bounds are inclusive and tested upwards, so each band starts just after the previous one: 45 to
// 57 gives BigDynamites, and 86 or more gives Picks.
PrizeType PrizeFor(int roll) {
  if (roll <= 8) return PrizeType::Ruby;
  if (roll <= 19) return PrizeType::Ticket;
  if (roll <= 31) return PrizeType::ConstructorPart;
  if (roll <= 44) return PrizeType::CaseBronze;
  if (roll <= 57) return PrizeType::BigDynamites;
  if (roll <= 71) return PrizeType::Skull;
  if (roll <= 85) return PrizeType::SmallDynamites;
  return PrizeType::Picks;
}

}  // namespace

int WheelUtils::GetWheelResult(int roll) {
  // A prize absent from kSectors would give an index one past the end, so each prize above needs a
  // sector.
  return static_cast<int>(std::ranges::find(kSectors, PrizeFor(roll)) - kSectors.begin());
}

const char* WheelUtils::GetTargetTag(PrizeType prize, WheelPlace place, std::string_view scene) {
  switch (prize) {
    case PrizeType::Money:
      return "money";
    case PrizeType::Oil:
      return place == WheelPlace::Casino ? "map" : "oil";
    case PrizeType::Ruby:
      return "RubiesTarget";
    case PrizeType::Picks:
    case PrizeType::SmallDynamites:
    case PrizeType::BigDynamites:
      // The mine is a target only in the map scene and once it is no longer hidden; otherwise the
      // map stands in.
      return scene == "map" && LocationUtils::GetLocationState(LocationType::MINE) != LocationState::HIDDEN ? "mine"
                                                                                                            : "map";
    case PrizeType::CaseBronze:
      return "chestTarget";
    case PrizeType::Ticket:
      return scene == "casino" ? "Tickets" : "map";
    default:
      return "map";
  }
}

bool WheelUtils::IsDailyTurnDue() {
  const DateTime lastTurn = DateTime::FromTicks(SessionUtils::GetWheelTurnLastTime());
  const DateTime today = Clock::UtcNow();
  return lastTurn.day != today.day || lastTurn.month != today.month;
}

}  // namespace Korvane::Gushmore
