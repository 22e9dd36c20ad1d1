#pragma once

#include <functional>
#include <vector>

#include "core/grants/prize_type.h"
#include "engine/base/enum.h"
#include "events/battle_pass/battle_pass_item_reward_type.h"

namespace Korvane::Gushmore {

/// The kinds of row. An improved one is taller, and also builds up the dunes.
GUSHMORE_ENUM(BattlePassHorizontalRewardsType, BASIC, IMPROVED)

/// What a cell shows: it chooses the icon and the wording of the amount.
// clang-format off
GUSHMORE_ENUM(BattlePassRewardType,
  REWARD_OIL, REWARD_MONEY, REWARD_DIAMONDS, REWARD_CASE_BRONZE, REWARD_CASE_SILVER, REWARD_CASE_GOLD,
  REWARD_CASE_DIAMOND, REWARD_BONUS_X2, REWARD_BONUS_SPEED_UP, REWARD_BONUS_MEGA_PUMP, REWARD_ALL_BONUSES,
  REWARD_MICROCIRCUIT, REWARD_CASINO_TOKENS, REWARD_CASINO_TICKETS, REWARD_CONTRACT_EXCHANGE, REWARD_PICKS,
  REWARD_MINE_EQUIPMENT, REWARD_EVENT_PUMP, REWARD_EVENT_CONTAINER)
// clang-format on

/// A prize, something that is done after it, or both.
struct BattlePassReward {
  void ApplyReward() const;

  PrizeType prizeType = PrizeType::NONE;
  double amount = 0;
  std::function<void()> onApplyAwards{};
};

/// All that one cell of the pass gives.
struct BattlePassRewardItem {
  void ApplyRewards() const;

  BattlePassItemRewardType itemRewardType = BattlePassItemRewardType::REGULAR;
  BattlePassRewardType rewardType = BattlePassRewardType::REWARD_OIL;
  std::vector<BattlePassReward> rewards;
};

/// One row of the pass.
struct BattlePassRewardSetup {
  int level = 0;
  BattlePassHorizontalRewardsType rewardsType = BattlePassHorizontalRewardsType::BASIC;
  BattlePassRewardItem defaultReward;
  BattlePassRewardItem vipReward;
};

}  // namespace Korvane::Gushmore
