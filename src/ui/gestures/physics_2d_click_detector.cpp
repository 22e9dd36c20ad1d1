/*
 * Raises `OnClick` for each pointer click delivered to the object.
 */
#include "ui/gestures/physics_2d_click_detector.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(Physics2DClickDetector);

}  // namespace Korvane::Gushmore
