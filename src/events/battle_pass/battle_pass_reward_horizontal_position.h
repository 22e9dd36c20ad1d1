/*
 * Ties a place in the pass's list to the row created in it; the place carries its own kind of row
 * as a declared field.
 */
#pragma once

#include "engine/content/template.h"
#include "events/battle_pass/battle_pass_horizontal_reward_group.h"

namespace Korvane::Gushmore {

/// The place of one row in the pass's list.
class BattlePassRewardHorizontalPosition final : public Component {
 public:
  void Declare(Fields& fields) override { fields("rewardsType", _rewardsType); }

  void CreateRewards(BattlePassDialog& dialog, const Template& row, const BattlePassRewardSetup& setup);
  BattlePassHorizontalRewardsType GetBattlePassHorizontalRewardsType() const { return _rewardsType; }
  // `CreateRewards` must have run before this, as nothing else sets the group.
  bool IsRewardsApplied() const { return _rewardGroup->IsClaimed(); }

 private:
  BattlePassHorizontalRewardsType _rewardsType = BattlePassHorizontalRewardsType::BASIC;
  Ref<BattlePassHorizontalRewardGroup> _rewardGroup;
};

}  // namespace Korvane::Gushmore
