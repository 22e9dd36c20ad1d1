#pragma once

#include "extraction/robot/assistant_drilling_robot.h"

namespace Korvane::Gushmore {

/// The drilling robot's holder in a scene.
class AssistantRobotHandler final : public Component {
 public:
  void Declare(Fields& fields) override { fields("robot", _robot); }

  void Init(const Ref<OilEventFountainController>& fountains, LocationType location) const {
    _robot->Setup(location, fountains);
  }

 private:
  Ref<AssistantDrillingRobot> _robot;
};

}  // namespace Korvane::Gushmore
