/*
 * Simulates the wheel and the ball without choosing a result beforehand. The randomness lies in
 * the two starting speeds, each varied by up to 7 percent. Advance turns the wheel and rolls the
 * ball until StopBall picks the nearest pocket; from then on the ball is carried round with the
 * wheel and drawn into that pocket.
 */
#include "casino/roulette/roulette_spin.h"

#include "engine/base/random.h"

namespace Korvane::Gushmore {

namespace {

constexpr float kSettleRate = 1.8F;

float Varied(float speed) { return Random::Range(0.93F * speed, 1.07F * speed); }

}  // namespace

RouletteSpin::RouletteSpin(const RouletteSetup& setup)
    : _setup(setup),
      _wheelSpeed(Varied(setup.wheelSpeed)),
      _ballSpeed(Varied(setup.ballSpeed)),
      _radius(setup.ballMaxRadius) {}

void RouletteSpin::Advance(float seconds) {
  // The speeds are per frame, so frames in which play time stands still must not count.
  if (seconds <= 0) return;
  const float turn = _setup.wheelSpeedChange.Evaluate(_time / _setup.wheelSeconds) * _wheelSpeed;
  _wheelAngle += turn;
  if (_pocket) {
    const Vec2 carried = Transform::From({}, turn, {1, 1}).Apply(_ball);
    // At 60 frames a second this closes 1.8 / 60 = 3 percent of the remaining gap per frame.
    _ball = Lerp(carried, PocketPosition(*_pocket), seconds * kSettleRate);
  } else {
    Roll(seconds);
  }
  _time += seconds;
  // Forces a stop when time runs out, so a finished spin has a pocket.
  if (!_pocket && (_time >= _setup.ballSeconds || IsOver())) StopBall();
}

void RouletteSpin::Roll(float seconds) {
  const Vec2 previous = _ball;
  _ball = Vec2::FromDegrees(_ballAngle / kRadiansPerDegree) * _radius;
  const float share = _time / _setup.ballSeconds;
  _radius = _setup.ballMaxRadius * _setup.ballRadiusChange.Evaluate(share) + _setup.ballMinRadius;
  _ballAngle -= _setup.ballSpeedChange.Evaluate(share) * _ballSpeed;
  if (Distance(previous, _ball) * seconds < _setup.ballMinSpeed) StopBall();
}

void RouletteSpin::StopBall() {
  std::size_t nearest = 0;
  for (std::size_t index = 1; index < _setup.pockets.size(); ++index) {
    if (Distance(PocketPosition(index), _ball) < Distance(PocketPosition(nearest), _ball)) nearest = index;
  }
  _pocket = nearest;
}

Vec2 RouletteSpin::PocketPosition(std::size_t index) const {
  const float share = static_cast<float>(index) / static_cast<float>(_setup.pockets.size());
  // With four pockets and the wheel at 0, index 0 lies at 90 degrees, the top, and index 1 at 0
  // degrees, the right.
  return Vec2::FromDegrees(_wheelAngle + 90 - 360 * share) * _setup.ballMinRadius;
}

}  // namespace Korvane::Gushmore
