/*
 * Reads the time left of two bonuses once, then counts frame time against both. With 100 seconds
 * of AUTO and 40 of SPEED_UP, the pump runs at triple speed until 40, at normal speed until 100,
 * and then stops.
 */
#include "engine/animation/animator.h"
#include "engine/base/game_time.h"
#include "engine/scene/component.h"
#include "progression/bonuses/bonuses_utils.h"

namespace Korvane::Gushmore {

/// Works the little pump beside home for as long as the automatic extraction lasts.
class MapPumpAnimationController final : public Component {
 private:
  static constexpr float kSpeedUp = 3;

  void Start() override {
    _autoSeconds = static_cast<double>(BonusesUtils::GetTimeLeft(Bonuses::AUTO));
    _speedUpSeconds = static_cast<double>(BonusesUtils::GetTimeLeft(Bonuses::SPEED_UP));
    Get<Animator>()->Play("pump");
  }

  void Update() override {
    _timeSpent += Time::Delta();
    if (_timeSpent < _autoSeconds) {
      Get<Animator>()->SetSpeed(_timeSpent < _speedUpSeconds ? kSpeedUp : 1);
    } else {
      Get<Animator>()->Stop();
      // Ends the updates too, so a bonus gained later does not restart the pump.
      SetEnabled(false);
    }
  }

  double _autoSeconds = 0;
  double _speedUpSeconds = 0;
  double _timeSpent = 0;
};

GUSHMORE_COMPONENT(MapPumpAnimationController);

}  // namespace Korvane::Gushmore
