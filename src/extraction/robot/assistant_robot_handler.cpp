/*
 * Registers the component that passes fountains and location to its robot.
 */
#include "extraction/robot/assistant_robot_handler.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(AssistantRobotHandler);

}  // namespace Korvane::Gushmore
