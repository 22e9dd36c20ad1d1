#pragma once

#include <cstdint>

#include "core/messaging/messenger_keys.h"
#include "events/battle_pass/battle_pass_item_reward_type.h"
#include "events/holidays/holiday_type.h"

namespace Korvane::Gushmore {

/// The saved level, progress and claims of a holiday's battle pass.
class BattlePassUtils final {
 public:
  static constexpr int kLevelCount = 21;

  /// True until the pass has been opened once.
  static bool IsFirstLaunched(HolidayType type);
  static void SetFirstLaunched(HolidayType type);

  /// The levels enrolled, 0 to `kLevelCount`.
  static int GetBattlePassLevel(HolidayType type);
  static std::int64_t AppendBattlePassLevel(HolidayType type);
  static void SetBattlePassLevel(HolidayType type, std::int64_t level);

  static std::int64_t GetBattlePassProgressValue(HolidayType type);
  /// Announces the change with the message of `GetMessengerKeys`.
  static void AppendBattlePassProgressValue(HolidayType type, std::int64_t value);
  static void SetBattlePassProgressValue(HolidayType type, std::int64_t value);

  static bool IsPrizeClaimed(HolidayType type, int level, BattlePassItemRewardType track);
  static void SetPrizeClaimed(HolidayType type, int level, BattlePassItemRewardType track);
  static void RollbackClaimedPrize(HolidayType type, int level, BattlePassItemRewardType track);
  static bool IsVipTrackOwned();
  /// The row is reached, its track is open to the player, and the prize is not claimed yet.
  static bool CanClaimPrize(HolidayType type, int level, BattlePassItemRewardType track);

  static MessengerKeys GetMessengerKeys(HolidayType type);
};

}  // namespace Korvane::Gushmore
