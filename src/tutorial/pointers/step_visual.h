#pragma once

#include "engine/scene/component.h"
#include "tutorial/model/tutor_name_id.h"

namespace Korvane::Gushmore {

/// Something on screen that belongs to a step: it goes when the step completes, and hides with the rest of the
/// tutorial.
class StepVisual : public Component {
 public:
  void Setup(TUTOR_NAME_ID step) { _tutorialID = step; }
  void ForceDestroy() { Self().Destroy(); }

 protected:
  static constexpr float kFadeSeconds = 0.25F;

  void Awake() override;
  void FadeIn();

 private:
  virtual void OnStepCompleted() { ForceDestroy(); }

  TUTOR_NAME_ID _tutorialID = TUTOR_NAME_ID::NULL_STEP;
};

}  // namespace Korvane::Gushmore
