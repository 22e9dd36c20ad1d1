/*
 * Applies GUSHMORE_COMPONENT to the blackout, whose behaviour sits in its header.
 */
#include "tutorial/pointers/tutorial_blackout.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(TutorialBlackout);

}  // namespace Korvane::Gushmore
