/*
 * Registers the component; its behaviour is written inline in the class.
 */
#include "ui/buttons/cross_toggle_button.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(CrossToggleButton);

}  // namespace Korvane::Gushmore
