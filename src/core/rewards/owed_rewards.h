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
  /// `Owe` for what the player has given something up for in this frame. Saving waits until it is paid, for a few
  /// seconds at most, so that a killed game keeps both halves of the exchange or neither.
  [[nodiscard]] static Action OweInExchange(std::function<void()> payment);
  static bool IsSavingHeldBack();
  /// Pays everything still owed, oldest first.
  static void PayAll();
};

}  // namespace Korvane::Gushmore
