#pragma once

#include "engine/scene/component.h"

namespace Korvane::Gushmore {

/// Gives its object the same size in the world under a parent of any scale.
class TimerScaler final : public Component {
 public:
  void Declare(Fields& fields) override { fields("worldScale", _worldScale); }

 private:
  void Start() override;

  float _worldScale = 0.35F;
};

}  // namespace Korvane::Gushmore
