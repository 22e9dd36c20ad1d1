#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/grants/prize_type.h"
#include "engine/scene/component.h"

namespace Korvane::Gushmore {

/// The way that a prize's icons take.
GUSHMORE_ENUM(AnimationType, FlyToPoint, Circle, SmallCircle, Square, CircleWithRotation, Parabola, CircleParabolaLeft,
              CircleParabolaRight, ArcAnimation, SmallCircleWithoutParent)

/// Icons that spring out at one place and fly to what receives them. Name only what differs from the defaults.
struct PrizeBurst {
  AnimationType path = AnimationType::Circle;
  PrizeType prize = PrizeType::Money;
  /// In world units.
  Vec2 from{};
  /// Rests at scale 1, to which each pulse returns it. Without a target nothing flies.
  ObjectRef target{};
  /// The seconds of `FlyToPoint` and the parabolas; the other paths have their own.
  float time = 0;
  /// The icons asked for, however many.
  std::int64_t amount = 1;
  float delay = 0;
  /// Of the icons on the two small circles.
  float scale = 1;
  /// Drawn from in place of `target`; on `Circle` by each icon anew.
  std::vector<Ref<Object>> randomTargets{};
  /// Fades the icons after their spread on `Circle` and `CircleWithRotation`.
  bool withFade = false;
  /// Paid exactly once: when the last icon lands, or when it never will. Captures values only.
  std::function<void()> reward{};
  /// For views: runs after the reward, also when there were no icons.
  Action onComplete{};
};

}  // namespace Korvane::Gushmore
