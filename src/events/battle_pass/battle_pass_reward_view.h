#pragma once

#include "engine/render/particles.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "events/battle_pass/battle_pass_icons_setups.h"

namespace Korvane::Gushmore {

/// The three looks of a cell.
GUSHMORE_ENUM(BattlePassRewardClaimingState, Closed, ReadyToClaim, Claimed)

/// One cell of the pass, where its reward is claimed.
class BattlePassRewardView final : public Component {
 public:
  void Declare(Fields& fields) override;

  void Init(const BattlePassIconsSetups& icons, const BattlePassRewardItem& item,
            Callback<BattlePassItemRewardType> onClaim);
  void SetClaimState(BattlePassRewardClaimingState state);
  /// Does nothing unless the cell is ready.
  void ClaimRewards();
  BattlePassItemRewardType Track() const { return _item.itemRewardType; }

 private:
  Ref<Object> _readyToClaimButtonView;
  Ref<Object> _claimedButtonView;
  Ref<Object> _closedToClaimButtonView;
  Ref<Image> _icon;
  Ref<Text> _amount;
  Ref<Button> _claimButton;
  Ref<Button> _closedToClaimButtonViewButton;
  Ref<Particles> _claimParticle;

  BattlePassRewardItem _item;
  Callback<BattlePassItemRewardType> _onClaim;
  BattlePassRewardClaimingState _state = BattlePassRewardClaimingState::Closed;
  float _baseScale = 1;
};

}  // namespace Korvane::Gushmore
