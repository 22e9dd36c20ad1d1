/*
 * Returns the text of the GUSHMORE_VERSION macro as the game's version.
 */
#include "platform/version.h"

namespace Korvane::Gushmore {

const char* GameVersion() { return GUSHMORE_VERSION; }

}  // namespace Korvane::Gushmore
