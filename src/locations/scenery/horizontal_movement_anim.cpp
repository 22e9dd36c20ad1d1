/*
 * Chooses the coordinate to move by looking for a canvas among the object's parents, then hands
 * the eased tween to ToAndFro. The choice is made once, in Start.
 */
#include "engine/animation/tween.h"
#include "engine/base/log.h"
#include "engine/widgets/canvas.h"
#include "locations/scenery/to_and_fro.h"

namespace Korvane::Gushmore {

/// Sways sideways: in canvas units below a canvas, else in world units.
class HorizontalMovementAnim final : public Component {
 public:
  void Declare(Fields& fields) override {
    fields("horizontalOffset", _horizontalOffset)("duration", _duration)("easeType", _easeType);
  }

 private:
  void Start() override {
    const bool isWidget = static_cast<bool>(Self().GetInParents<Canvas>());
    Log::Info("{}{}", Self().Name(), isWidget ? " RECT " : " NON RECT ");
    // Both tweens take an absolute target, so the offset is added to the present coordinate: from
    // x = 2, an offset of 3 gives 5.
    const Tween sway = isWidget ? Tween::AnchoredMoveX(this, Self().AnchoredPosition().x + _horizontalOffset, _duration)
                                : Tween::MoveX(this, Self().Position().x + _horizontalOffset, _duration);
    ToAndFro(sway.Ease(_easeType));
  }

  float _horizontalOffset = 0;
  float _duration = 1;
  Ease _easeType = Ease::InOutSine;
};

GUSHMORE_COMPONENT(HorizontalMovementAnim);

}  // namespace Korvane::Gushmore
