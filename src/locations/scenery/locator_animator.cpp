/*
 * Turns to random whole-degree angles with short rests between, for as long as the object is
 * enabled. Each turn is awaited, so two never overlap.
 */
#include "engine/animation/tween.h"
#include "engine/base/random.h"

namespace Korvane::Gushmore {

/// Points a dish here and there.
class LocatorAnimator final : public Component {
 private:
  static constexpr int kMinAngle = -14;
  static constexpr int kMaxAngle = 44;

  void OnEnable() override { StartRoutine(Scan()); }
  void OnDisable() override {
    // The routine goes first, so that it can't begin another turn once this one is killed.
    StopAllRoutines();
    _turn.Kill();
  }

  Routine Scan() {
    while (true) {
      co_await Seconds(Random::Range(0.2F, 0.8F));
      const auto angle = static_cast<float>(Random::Range(kMinAngle, kMaxAngle + 1));
      _turn = Tween::Rotate(this, angle, Random::Range(0.8F, 6.0F));
      co_await _turn.Finished();
    }
  }

  Tween _turn;
};

GUSHMORE_COMPONENT(LocatorAnimator);

}  // namespace Korvane::Gushmore
