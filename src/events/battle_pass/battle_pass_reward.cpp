/*
 * Pays out a cell by applying its rewards in list order, each one as a prize first and then as a
 * callback.
 */
#include "events/battle_pass/battle_pass_reward.h"

#include <cstdint>

#include "core/grants/prize_utils.h"

namespace Korvane::Gushmore {

void BattlePassReward::ApplyReward() const {
  if (prizeType != PrizeType::NONE) PrizeUtils::ApplyPrize(prizeType, static_cast<std::int64_t>(amount));
  if (onApplyAwards) onApplyAwards();
}

void BattlePassRewardItem::ApplyRewards() const {
  for (const BattlePassReward& reward : rewards) reward.ApplyReward();
}

}  // namespace Korvane::Gushmore
