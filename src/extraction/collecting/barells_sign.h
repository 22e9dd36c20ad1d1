#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace Korvane::Gushmore {

/// Blinks while a container is full, wherever that one stands.
class BarellsSign final : public Component {
 private:
  void Awake() override;
  void Start() override;

  Routine Watch();
  void SetShown(bool shown);

  Tween _fade;
  bool _signActivated = false;
};

}  // namespace Korvane::Gushmore
