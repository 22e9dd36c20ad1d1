/*
 * Runs two independent tweens on one object, one for x and one for y. With equal durations the
 * path is a straight line; with different ones the axes drift out of step and it bends.
 */
#include "engine/animation/tween.h"
#include "locations/scenery/to_and_fro.h"

namespace Korvane::Gushmore {

/// Drifts to and fro, along each axis at its own pace.
class MovementAnim final : public Component {
 public:
  void Declare(Fields& fields) override {
    fields("horizontalOffset", _horizontalOffset)("verticalOffset", _verticalOffset);
    fields("durationHorizontal", _durationHorizontal)("durationVertical", _durationVertical);
    fields("easeType", _easeType)("delayAnim", _delayAnim);
  }

 private:
  void Start() override { Invoke(_delayAnim, &MovementAnim::Drift); }

  void Drift() {
    // Read after the delay, so the drift is centred on wherever the object is by then, not on its
    // place at Start.
    const Vec2 from = Self().Position();
    ToAndFro(Tween::MoveX(this, from.x + _horizontalOffset, _durationHorizontal).Ease(_easeType));
    ToAndFro(Tween::MoveY(this, from.y + _verticalOffset, _durationVertical).Ease(_easeType));
  }

  float _horizontalOffset = 0;
  float _verticalOffset = 0;
  float _durationHorizontal = 1;
  float _durationVertical = 1;
  Ease _easeType = Ease::InOutSine;
  float _delayAnim = 0;
};

GUSHMORE_COMPONENT(MovementAnim);

}  // namespace Korvane::Gushmore
