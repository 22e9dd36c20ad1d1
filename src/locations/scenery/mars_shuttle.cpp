/*
 * Each time the object is enabled, waits a random while and then plays one climb, a stay at the
 * top and one descent.
 */
#include "engine/animation/tween.h"
#include "engine/base/log.h"
#include "engine/base/random.h"

namespace Korvane::Gushmore {

/// Takes off and lands once each time it appears.
class MarsShuttle final : public Component {
 public:
  void Declare(Fields& fields) override {
    fields("height", _height)("duration", _duration)("minDelay", _minDelay);
    fields("startY", _startY)("secondsToWait", _secondsToWait);
  }

 private:
  static constexpr float kMaxDelay = 5;

  void OnEnable() override { Invoke(Random::Range(_minDelay, kMaxDelay), &MarsShuttle::Fly); }

  void OnDisable() override {
    // Either the delayed call or the flight may be pending, so both are ended; a leftover would
    // run into the flight that the next enabling schedules.
    CancelInvokes();
    _flight.Kill();
  }

  void Fly() {
    _flight = Tween::Sequence(this)
                  .Append(Tween::MoveY(this, Self().Position().y + _height, _duration).Ease(Ease::InSine))
                  .AppendInterval(_secondsToWait)
                  .AppendCallback(Action(this, [] { Log::Info("Starting shuttle"); }))
                  .Append(Tween::MoveY(this, _startY, _duration).Ease(Ease::InOutSine));
  }

  float _height = 0;
  float _duration = 1;
  float _minDelay = 0;
  /// The world y at which it lands.
  float _startY = 0;
  float _secondsToWait = 0;

  Tween _flight;
};

GUSHMORE_COMPONENT(MarsShuttle);

}  // namespace Korvane::Gushmore
