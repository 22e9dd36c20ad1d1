#include "events/christmas/christmas_utils.h"

#include "engine/base/clock.h"

namespace Korvane::Gushmore {

bool ChristmasUtils::IsActiveChristmas() { return Clock::UtcTicks() < DateTime{2021, 1, 14}.ToTicks(); }

}  // namespace Korvane::Gushmore
