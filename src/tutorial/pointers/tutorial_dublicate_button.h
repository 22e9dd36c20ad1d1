#pragma once

#include "engine/widgets/button.h"
#include "tutorial/pointers/step_visual.h"

namespace Korvane::Gushmore {

/// Holds a copy of a control above the dimmed game, exactly over the real one.
class TutorialDublicateButton final : public StepVisual {
 public:
  /// A tap on the copy of `button` runs `onClick`, then the real button's handlers. Without a button the copy is only
  /// shown, and lets touches through.
  void Copy(const Ref<Object>& original, const Ref<Button>& button, const Action& onClick = nullptr);
  /// Leaves the original and stands at this point of the world.
  void StandAt(Vec2 position);
  /// The copy of the button, or else of the whole.
  Ref<Object> Focus() const { return _focus; }

 private:
  void LateUpdate() override;

  Ref<Object> _original;
  Ref<Object> _focus;
  float _copiedScale = 1;
  bool _followsPosition = true;
};

}  // namespace Korvane::Gushmore
