/*
 * Shows one cell of the pass and pays it out on a click. `Init` stores the item and wires the
 * buttons, and `SetClaimState` switches between the looks. A claim applies the rewards, changes
 * the look and then reports the track through the callback. `Init` has to come first, because the
 * icon's scale in every state is based on the value it reads.
 */
#include "events/battle_pass/battle_pass_reward_view.h"

#include <utility>

#include "core/audio/play_sound.h"
#include "engine/animation/tween.h"
#include "events/battle_pass/battle_pass_tools.h"
#include "ui/dialogs/oil_dialogs_container.h"

namespace Korvane::Gushmore {
namespace {

constexpr float kPulseScale = 1.2F;
constexpr float kPulseSeconds = 1;

}  // namespace

GUSHMORE_COMPONENT(BattlePassRewardView);

void BattlePassRewardView::Declare(Fields& fields) {
  fields("ready", _readyToClaimButtonView)("claimed", _claimedButtonView)("closed", _closedToClaimButtonView);
  fields("icon", _icon)("amount", _amount)("claimParticle", _claimParticle);
  fields("claimButton", _claimButton)("closedButton", _closedToClaimButtonViewButton);
}

void BattlePassRewardView::Init(const BattlePassIconsSetups& icons, const BattlePassRewardItem& item,
                                Callback<BattlePassItemRewardType> onClaim) {
  _item = item;
  _onClaim = std::move(onClaim);
  _baseScale = Self().Scale().x;
  _icon->SetSprite(icons.GetIcon(item.rewardType));
  // `at` throws on an empty list, so even a cell without a prize needs one entry.
  _amount->SetText(BattlePassTools::TrySetAmount(item.rewardType, item.rewards.at(0).amount));

  _claimButton->OnClick.Add(this, &BattlePassRewardView::ClaimRewards);
  // A closed VIP cell leads to the dialog that sells the track; a closed regular one does not
  // react.
  _closedToClaimButtonViewButton->SetInteractable(Track() == BattlePassItemRewardType::VIP);
  _closedToClaimButtonViewButton->OnClick.Add(this, [] { Dialogs().ShowUniqueRewardsDialog(); });
}

void BattlePassRewardView::SetClaimState(BattlePassRewardClaimingState state) {
  using enum BattlePassRewardClaimingState;
  _state = state;
  _closedToClaimButtonView->SetActive(state == Closed);
  _readyToClaimButtonView->SetActive(state == ReadyToClaim);
  _claimedButtonView->SetActive(state == Claimed);

  const Ref<Object> icon = _icon->GetObject();
  // The pulse loops forever, so it has to be killed before the scale is reset, or it would go on
  // in a claimed cell.
  Tween::KillAll(icon);
  icon->SetScale(_baseScale);
  if (state != ReadyToClaim) return _claimParticle->Stop();
  Tween::Scale(icon, kPulseScale * _baseScale, kPulseSeconds).Ease(Ease::Linear).Loops(Tween::kForever, LoopType::Yoyo);
  _claimParticle->Play();
}

void BattlePassRewardView::ClaimRewards() {
  if (_state != BattlePassRewardClaimingState::ReadyToClaim) return;
  _item.ApplyRewards();
  // From here on the check above turns a second click away.
  SetClaimState(BattlePassRewardClaimingState::Claimed);
  _onClaim(Track());
  PlaySound("task_complete");
}

}  // namespace Korvane::Gushmore
