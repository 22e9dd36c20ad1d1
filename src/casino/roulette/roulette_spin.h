#pragma once

#include <cstddef>
#include <optional>

#include "casino/roulette/roulette_setup.h"

namespace Korvane::Gushmore {

/// One spin of the roulette. Nothing is drawn but the two speeds: the result is wherever the ball comes to rest.
class RouletteSpin final {
 public:
  explicit RouletteSpin(const RouletteSetup& setup);

  /// One frame.
  void Advance(float seconds);

  bool IsOver() const { return _time >= _setup.wheelSeconds; }
  /// Degrees anticlockwise.
  float WheelAngle() const { return _wheelAngle; }
  /// From the wheel's centre.
  Vec2 BallPosition() const { return _ball; }
  bool HasBallLeftRim() const { return _radius <= _setup.ballSoundRadius; }
  /// Known at the latest when the spin is over.
  const BetPlace& Result() const { return _setup.pockets.at(_pocket.value()); }

 private:
  void Roll(float seconds);
  void StopBall();
  Vec2 PocketPosition(std::size_t index) const;

  const RouletteSetup& _setup;
  float _wheelSpeed;
  float _ballSpeed;
  float _radius;
  float _time = 0;
  float _wheelAngle = 0;
  float _ballAngle = 0;
  Vec2 _ball;
  std::optional<std::size_t> _pocket;
};

}  // namespace Korvane::Gushmore
