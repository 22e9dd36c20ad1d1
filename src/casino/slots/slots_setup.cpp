/*
 * Loads the slots settings and reads the symbol strip as an endless loop.
 */
#include "casino/slots/slots_setup.h"

namespace Korvane::Gushmore {

GUSHMORE_DATA(SlotsSetup);

void SlotsSetup::Declare(Fields& fields) {
  fields("strip", strip)("averageDuration", averageDuration);
  fields("startSpeed", startSpeed)("turningSpeedChange", turningSpeedChange);
}

SlotsPrizeType SlotsSetup::SymbolAt(int index) const {
  const int count = static_cast<int>(strip.size());
  // Adding count handles negative indices: with 20 symbols, -3 becomes 17. An empty strip gives
  // None instead of dividing by zero.
  return count == 0 ? SlotsPrizeType::None : strip.at((index % count + count) % count);
}

}  // namespace Korvane::Gushmore
