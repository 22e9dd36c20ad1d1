#pragma once

#include "engine/scene/component.h"

namespace Korvane::Gushmore {

/// Lets its object fall straight down and rest on solid colliders. Disable it to move the object by other means.
class FallingBody final : public Component {
 public:
  void Declare(Fields& fields) override { fields("gravity", _gravity); }
  bool IsResting() const { return _resting; }

 private:
  void Update() override;

  float _gravity = 9.81F;
  float _speed = 0;
  bool _resting = false;
};

}  // namespace Korvane::Gushmore
