#pragma once

#include "tutorial/pointers/step_visual.h"

namespace Korvane::Gushmore {

/// Dims the screen beneath a copied control, and keeps touches from everything else.
class TutorialBlackout final : public StepVisual {
 private:
  void Start() override { FadeIn(); }
};

}  // namespace Korvane::Gushmore
