#pragma once

#include <string>

#include "events/battle_pass/battle_pass_reward.h"

namespace Korvane::Gushmore {

/// The wording of the pass's rewards.
class BattlePassTools final {
 public:
  /// The line under a cell's icon.
  static std::string TrySetAmount(BattlePassRewardType type, double amount);
};

}  // namespace Korvane::Gushmore
