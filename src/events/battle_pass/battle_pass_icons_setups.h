#pragma once

#include <vector>

#include "engine/content/data.h"
#include "engine/render/sprite.h"
#include "events/battle_pass/battle_pass_reward.h"

namespace Korvane::Gushmore {

/// The picture of each kind of cell.
class BattlePassIconsSetups final : public DataAsset {
 public:
  void Declare(Fields& fields) override { fields("reward", _iconsSetups); }

  /// Empty for a kind without a row.
  Sprite GetIcon(BattlePassRewardType type) const;

 private:
  struct BattlePassIconsSetup {
    void Declare(Fields& fields) { fields("type", rewardType)("icon", icon); }

    BattlePassRewardType rewardType = BattlePassRewardType::REWARD_OIL;
    Sprite icon;
  };

  std::vector<BattlePassIconsSetup> _iconsSetups;
};

}  // namespace Korvane::Gushmore
