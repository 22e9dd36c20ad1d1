/*
 * Finds a reward kind's sprite in the rows of a data asset, so pictures can change without code.
 */
#include "events/battle_pass/battle_pass_icons_setups.h"

#include "core/catalogue/find_or_empty.h"

namespace Korvane::Gushmore {

GUSHMORE_DATA(BattlePassIconsSetups);

Sprite BattlePassIconsSetups::GetIcon(BattlePassRewardType type) const {
  return FindOrEmpty(_iconsSetups, &BattlePassIconsSetup::type, type).value;
}

}  // namespace Korvane::Gushmore
