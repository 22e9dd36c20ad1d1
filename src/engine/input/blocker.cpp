/*
 * Blocker needs no behaviour of its own; hit testing looks for its type.
 */
#include "engine/input/blocker.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(Blocker);

}  // namespace Korvane::Gushmore
