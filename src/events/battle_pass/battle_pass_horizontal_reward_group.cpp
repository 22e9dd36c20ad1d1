/*
 * Keeps one row of the pass in step with the player's level, VIP ownership and stored claims.
 * `Init` fills the row and subscribes `UpdateClaimState` to new levels and to the purchase
 * message. The claim states are not stored here: `StateOf` works them out from the dialog and
 * `BattlePassUtils` on each call.
 */
#include "events/battle_pass/battle_pass_horizontal_reward_group.h"

#include "core/messaging/messenger.h"
#include "events/battle_pass/battle_pass_dialog.h"
#include "events/battle_pass/battle_pass_utils.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(BattlePassHorizontalRewardGroup);

void BattlePassHorizontalRewardGroup::Declare(Fields& fields) {
  fields("regularReward", _regularReward)("vipReward", _vipReward)("achievedLine", _achievedLine);
  fields("levelIcon", _levelIcon)("level", _rewardLevel)("reachedSprite", _reachedSprite)("aheadSprite", _aheadSprite);
}

void BattlePassHorizontalRewardGroup::Init(BattlePassDialog& dialog, const BattlePassRewardSetup& setup) {
  // The dialog and the level must be set before `UpdateClaimState` runs, since `IsReached` reads
  // both.
  _dialog = &dialog;
  _horizontalLevel = setup.level;
  _rewardLevel->SetText(ToText(setup.level));
  const Callback<BattlePassItemRewardType> onClaim(this, &BattlePassHorizontalRewardGroup::OnClaim);
  _regularReward->Init(dialog.GetBattlePassIconsSetups(), setup.defaultReward, onClaim);
  _vipReward->Init(dialog.GetBattlePassIconsSetups(), setup.vipReward, onClaim);
  UpdateClaimState();
  dialog.NewRewardAvailable.Add(this, &BattlePassHorizontalRewardGroup::UpdateClaimState);
  Messenger::AddListener(MessengerKeys::PremPurchased, this, &BattlePassHorizontalRewardGroup::UpdateClaimState);
}

void BattlePassHorizontalRewardGroup::UpdateClaimState() {
  _regularReward->SetClaimState(StateOf(BattlePassItemRewardType::REGULAR));
  _vipReward->SetClaimState(StateOf(BattlePassItemRewardType::VIP));
  _levelIcon->SetSprite(IsReached() ? _reachedSprite : _aheadSprite);
  _achievedLine->SetActive(IsReached());
}

// A closed VIP cell does not hold the row back, so a player without the VIP track finishes it with
// the regular reward. If the track is bought later, the same row counts as unclaimed until its VIP
// reward is taken.
bool BattlePassHorizontalRewardGroup::IsClaimed() const {
  return StateOf(BattlePassItemRewardType::REGULAR) == BattlePassRewardClaimingState::Claimed &&
         StateOf(BattlePassItemRewardType::VIP) != BattlePassRewardClaimingState::ReadyToClaim;
}

bool BattlePassHorizontalRewardGroup::IsReached() const {
  // At level 3, rows 1 to 3 are reached and row 4 is still ahead.
  return _dialog->GetBattlePassCurrentLevel() >= _horizontalLevel;
}

BattlePassRewardClaimingState BattlePassHorizontalRewardGroup::StateOf(BattlePassItemRewardType track) const {
  using enum BattlePassRewardClaimingState;
  // The regular cell needs only the level, the VIP cell also the track. Stored claims are
  // consulted only once a cell is open.
  if (!IsReached() || (track == BattlePassItemRewardType::VIP && !BattlePassUtils::IsVipTrackOwned())) return Closed;
  return BattlePassUtils::IsPrizeClaimed(_dialog->GetCurrentEvent(), _horizontalLevel, track) ? Claimed : ReadyToClaim;
}

// Only records the claim; `IsClaimed` sees it on its next call because it asks the store again.
void BattlePassHorizontalRewardGroup::OnClaim(BattlePassItemRewardType track) {
  BattlePassUtils::SetPrizeClaimed(_dialog->GetCurrentEvent(), _horizontalLevel, track);
}

}  // namespace Korvane::Gushmore
