/*
 * Builds one endless sequence in Start: wait, start the engine, climb, visit the four points,
 * return above home, descend and stop the engine. Callbacks at both ends of the flight switch the
 * two propellers, the small one being a tween and the big one an animator clip. The home position
 * and the points are read while the sequence is built, so moving those objects later doesn't
 * change the route.
 */
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"

namespace Korvane::Gushmore {

/// Flies a helicopter from this object round four points and home again.
class HelicopterBigCityAnim final : public Component {
 public:
  void Declare(Fields& fields) override {
    fields("helicopter", _helicopter)("smallPropeller", _smallPropeller)("bigPropellerAnimator", _bigPropellerAnimator);
    fields("animDelay", _animDelay)("startInterval", _startInterval)("startHeight", _startHeight);
    fields("startTime", _startTime)("durationFlyBetweenPoints", _durationFlyBetweenPoints)("firstPoint", _firstPoint);
    fields("secondPoint", _secondPoint)("thirdPoint", _thirdPoint)("fourthPoint", _fourthPoint);
    fields("rotateLeft", _rotateLeft)("rotateRight", _rotateRight)("duration", _duration);
    fields("rotationVector", _rotationVector);
  }

 private:
  void Start() override {
    const Vec2 home = Self().Position();
    // The sign is dropped because FlyTo supplies it; a picture that starts mirrored would
    // otherwise face the wrong way on every leg.
    _width = std::abs(_helicopter->Scale().x);
    // Created once and paused, so the engine callbacks only have to resume and pause the same
    // endless turn.
    _propeller = Tween::RotateBy(_smallPropeller, _rotationVector, _duration).Loops(Tween::kForever).Pause();
    // With the default values one pass takes 48 seconds, apart from the delay: 7 waiting, 3
    // climbing, five legs of 7 and 3 descending.
    Tween::Sequence(this)
        .AppendInterval(_startInterval)
        .AppendCallback(Action(this, &HelicopterBigCityAnim::StartEngine))
        .Append(Tween::MoveY(_helicopter, _startHeight, _startTime).Ease(Ease::InSine))
        .Append(FlyTo(_firstPoint->Position(), _rotateLeft))
        .Append(FlyTo(_secondPoint->Position(), _rotateRight))
        .Append(FlyTo(_thirdPoint->Position(), _rotateLeft))
        .Append(FlyTo(_fourthPoint->Position(), _rotateRight))
        .Append(FlyTo(home + Vec2{0, _startHeight}, _rotateLeft))
        .Append(Tween::Move(_helicopter, home, _startTime).Ease(Ease::InSine))
        .AppendCallback(Action(this, &HelicopterBigCityAnim::StopEngine))
        .Delay(_animDelay)
        .Loops(Tween::kForever);
  }

  Tween FlyTo(Vec2 point, float facing) {
    // Runs when the leg starts, not when it is built; otherwise all the turns would happen at once
    // in Start. A facing of 180 gives a factor of -1 and so a scale of -_width, while 0 gives
    // +_width.
    const auto turn = [this, facing] {
      _helicopter->SetScale({_width * Vec2::FromDegrees(facing).x, _helicopter->Scale().y});
    };
    return Tween::Move(_helicopter, point, _durationFlyBetweenPoints).Ease(Ease::InSine).OnStart(Action(this, turn));
  }

  void StartEngine() {
    _propeller.Play();
    _bigPropellerAnimator->Play("Fly");
  }

  void StopEngine() {
    _propeller.Pause();
    _bigPropellerAnimator->Stop();
  }

  Ref<Object> _helicopter;
  Ref<Object> _smallPropeller;
  /// Plays its clip "Fly" while the engine runs.
  Ref<Animator> _bigPropellerAnimator;
  float _animDelay = 1;
  float _startInterval = 7;
  float _startHeight = 1.5F;
  // Seconds for the climb, and again for the descent.
  float _startTime = 3;
  float _durationFlyBetweenPoints = 7;
  Ref<Object> _firstPoint;
  Ref<Object> _secondPoint;
  Ref<Object> _thirdPoint;
  Ref<Object> _fourthPoint;
  /// Degrees about the upright axis: 180 mirrors the picture.
  float _rotateLeft = 0;
  float _rotateRight = 180;
  // Seconds for one turn of the small propeller, not for a leg of the flight; the defaults give
  // ten turns a second.
  float _duration = 0.1F;
  /// What the small propeller turns in `_duration`.
  float _rotationVector = 360;

  Tween _propeller;
  float _width = 1;
};

GUSHMORE_COMPONENT(HelicopterBigCityAnim);

}  // namespace Korvane::Gushmore
