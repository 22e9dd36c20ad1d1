#pragma once

#include <vector>

#include "engine/scene/clone.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "tutorial/pointers/step_visual.h"

namespace Korvane::Gushmore {

/// Holds a copy of a control above the dimmed game, exactly over the real one, showing what the real one shows.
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
  template <class T>
  struct Twin {
    Ref<T> original;
    Ref<T> copy;
  };

  void LateUpdate() override;
  void FollowLooks() const;
  void PairParts(const Ref<Object>& original, const Clone& clone);

  Ref<Object> _original;
  // Labels and bars that change while the copy is up: a clock, a fill percentage, a combo bar.
  std::vector<Twin<Object>> _parts;
  std::vector<Twin<Text>> _texts;
  std::vector<Twin<Image>> _images;
  Ref<Object> _focus;
  float _copiedScale = 1;
  bool _followsPosition = true;
};

}  // namespace Korvane::Gushmore
