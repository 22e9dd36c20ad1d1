/*
 * Passes each pointer click on to the listeners of Click.
 */
#include "extraction/machine_views/click_action_detector.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(ClickActionDetector);

void ClickActionDetector::OnPointerClick(const PointerEvent&) { Click.Invoke(); }

}  // namespace Korvane::Gushmore
