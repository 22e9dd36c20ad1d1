#pragma once

#include <vector>

#include "core/catalogue/kind_row.h"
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
  using BattlePassIconsSetup = KindRow<BattlePassRewardType, Sprite, "icon">;

  std::vector<BattlePassIconsSetup> _iconsSetups;
};

}  // namespace Korvane::Gushmore
