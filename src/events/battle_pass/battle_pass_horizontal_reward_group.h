#pragma once

#include "events/battle_pass/battle_pass_reward_view.h"

namespace Korvane::Gushmore {

class BattlePassDialog;

/// One row of the pass: its level between the free cell and the VIP cell.
class BattlePassHorizontalRewardGroup final : public Component {
 public:
  void Declare(Fields& fields) override;

  void Init(BattlePassDialog& dialog, const BattlePassRewardSetup& setup);
  void UpdateClaimState();
  /// Reached, with nothing left that the player could claim.
  bool IsClaimed() const;

 private:
  bool IsReached() const;
  BattlePassRewardClaimingState StateOf(BattlePassItemRewardType track) const;
  void OnClaim(BattlePassItemRewardType track);

  Ref<BattlePassRewardView> _regularReward;
  Ref<BattlePassRewardView> _vipReward;
  Ref<Image> _levelIcon;
  Ref<Text> _rewardLevel;
  Sprite _reachedSprite;
  Sprite _aheadSprite;
  Ref<Object> _achievedLine;

  Ref<BattlePassDialog> _dialog;
  int _horizontalLevel = -1;
};

}  // namespace Korvane::Gushmore
