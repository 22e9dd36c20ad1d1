/*
 * Words the amount of a reward by its kind: a number with a unit, a rate, a fixed text, or a short
 * number with a plus sign.
 */
#include "events/battle_pass/battle_pass_tools.h"

#include "core/text/text_utils.h"
#include "engine/base/format.h"
#include "engine/text/localization.h"

namespace Korvane::Gushmore {

std::string BattlePassTools::TrySetAmount(BattlePassRewardType type, double amount) {
  using enum BattlePassRewardType;
  // A value outside the enum gets an empty text instead of falling to the default case. The test
  // relies on `REWARD_OIL` being the first kind and `REWARD_EVENT_CONTAINER` the last.
  if (type < REWARD_OIL || type > REWARD_EVENT_CONTAINER) return {};
  // clang-format off
  switch (type) {
    case REWARD_BONUS_X2: case REWARD_BONUS_SPEED_UP: case REWARD_BONUS_MEGA_PUMP: case REWARD_ALL_BONUSES:
      return Concat(amount, " ", Localization::Translate("common_min"));
    case REWARD_CONTRACT_EXCHANGE: return Concat(Localization::Translate("big_oil_event_rer_course"), " ", amount);
    case REWARD_MINE_EQUIPMENT: return Localization::Translate("big_oil_event_rer_pack");
    case REWARD_EVENT_PUMP: return Localization::Translate("big_oil_event_rer_machine");
    case REWARD_EVENT_CONTAINER: return Localization::Translate("big_oil_event_rer_drone");
    default: return "+" + TextUtils::FormatShort(amount);
  }
  // clang-format on
}

}  // namespace Korvane::Gushmore
