#pragma once

#include <functional>

#include "engine/base/callback.h"

namespace Korvane::Gushmore {

/// Rewards that the player has earned but that wait for an animation. Each is paid exactly once.
///
///     const Action pay = OwedRewards::Owe([gems] { PrizeUtils::ApplyPrize(PrizeType::Diamond, gems); });
///
/// Call `pay` when the animation ends. If that never happens, a scene change, a pause or quitting pays instead.
class OwedRewards final {
 public:
  /// `payment` captures values only, never `this` or a view. The result pays it, unless it has been paid already.
  [[nodiscard]] static Action Owe(std::function<void()> payment);
  /// Pays everything still owed, oldest first.
  static void PayAll();
};

}  // namespace Korvane::Gushmore
