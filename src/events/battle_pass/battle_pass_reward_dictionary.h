#pragma once

#include <vector>

#include "events/battle_pass/battle_pass_reward.h"

namespace Korvane::Gushmore {

/// The rewards of the big oil event's pass.
class BattlePassRewardDictionary final {
 public:
  /// In the order of their levels.
  static const std::vector<BattlePassRewardSetup>& GetBattlePassRewards();
  static int GetRewardsCount() { return static_cast<int>(GetBattlePassRewards().size()); }
};

}  // namespace Korvane::Gushmore
