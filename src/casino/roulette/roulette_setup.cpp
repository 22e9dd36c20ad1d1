/*
 * Ties the names used in the roulette's data to the fields, so renaming one here calls for the
 * same change in the data.
 */
#include "casino/roulette/roulette_setup.h"

namespace Korvane::Gushmore {

GUSHMORE_DATA(RouletteSetup);

void RouletteSetup::Declare(Fields& fields) {
  // Order matters: a pocket's index sets its angle on the wheel.
  fields("pocket", pockets);
  fields("wheelSeconds", wheelSeconds)("wheelSpeed", wheelSpeed)("wheelSpeedChange", wheelSpeedChange);
  fields("ballSeconds", ballSeconds)("ballSpeed", ballSpeed)("ballSpeedChange", ballSpeedChange);
  fields("ballMinSpeed", ballMinSpeed)("ballMaxRadius", ballMaxRadius)("ballMinRadius", ballMinRadius);
  fields("ballRadiusChange", ballRadiusChange)("ballSoundRadius", ballSoundRadius);
}

}  // namespace Korvane::Gushmore
