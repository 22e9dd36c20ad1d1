/*
 * Applies GUSHMORE_COMPONENT to the marker, whose behaviour sits in its header.
 */
#include "tutorial/pointers/tutorial_button.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(TutorialButton);

}  // namespace Korvane::Gushmore
