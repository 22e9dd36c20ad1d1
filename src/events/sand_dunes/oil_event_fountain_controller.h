#pragma once

#include <vector>

#include "extraction/fountains/oil_fountain.h"

namespace Korvane::Gushmore {

class AssistantRobotHandler;

/// The dunes' fountain slots: restores them, then sets the robot to work on them.
class OilEventFountainController final : public Component {
 public:
  void Declare(Fields& fields) override;

  const std::vector<OilFountain>& GetFountains() const { return _fountains; }
  /// A free slot at random; null when there is none.
  const OilFountain* GetFountain() const;

 private:
  void Start() override;

  std::vector<OilFountain> _fountains;
  Ref<AssistantRobotHandler> _handler;
};

}  // namespace Korvane::Gushmore
