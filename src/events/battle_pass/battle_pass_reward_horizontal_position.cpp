/*
 * Creates the row for one place in the list: the template is instantiated under this component,
 * put first among its siblings, and then given its data.
 */
#include "events/battle_pass/battle_pass_reward_horizontal_position.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(BattlePassRewardHorizontalPosition);

void BattlePassRewardHorizontalPosition::CreateRewards(BattlePassDialog& dialog, const Template& row,
                                                       const BattlePassRewardSetup& setup) {
  _rewardGroup = row.Instantiate<BattlePassHorizontalRewardGroup>(this);
  _rewardGroup->GetObject()->SetAsFirstSibling();
  _rewardGroup->Init(dialog, setup);
}

}  // namespace Korvane::Gushmore
