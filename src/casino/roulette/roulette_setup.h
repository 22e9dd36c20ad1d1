#pragma once

#include <vector>

#include "casino/roulette/bet_place.h"
#include "engine/animation/curve.h"
#include "engine/content/data.h"

namespace Korvane::Gushmore {

/// How the roulette's wheel and ball move. Speeds are per frame, and each curve runs over its own part's time.
struct RouletteSetup final : DataAsset {
  void Declare(Fields& fields) override;

  /// Evenly spaced, clockwise from the top.
  std::vector<BetPlace> pockets;

  float wheelSeconds = 0;
  /// Degrees.
  float wheelSpeed = 0;
  Curve wheelSpeedChange;

  float ballSeconds = 0;
  /// Radians.
  float ballSpeed = 0;
  Curve ballSpeedChange;
  /// The ball drops when its step times the frame's length falls below this.
  float ballMinSpeed = 0;

  /// The ball starts at `ballMaxRadius`, and then runs at `ballMinRadius` plus the curve's share of it.
  float ballMaxRadius = 0;
  float ballMinRadius = 0;
  Curve ballRadiusChange;
  float ballSoundRadius = 0;
};

}  // namespace Korvane::Gushmore
