/*
 * Registers the component; its scale and target are set inline.
 */
#include "ui/buttons/scale_touch_button.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(ScaleTouchButton);

}  // namespace Korvane::Gushmore
