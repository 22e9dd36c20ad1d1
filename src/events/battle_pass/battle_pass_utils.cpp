/*
 * Keeps the state of a holiday's pass in the data helper, under text keys made from the holiday:
 * level, progress, first launch, and a flag for each claimed prize. The class holds no state of
 * its own, so a value written by one call is what the next one reads. Adding progress does not
 * raise the level; that is a separate call.
 */
#include "events/battle_pass/battle_pass_utils.h"

#include <algorithm>
#include <string>

#include "core/boot/context.h"
#include "core/messaging/messenger.h"
#include "core/premium/prem_purchase_utils.h"
#include "core/wallet/saved_count.h"
#include "engine/base/format.h"

namespace Korvane::Gushmore {
namespace {

// The texts below are keys of saved data. Changing one would leave what is already saved under it
// out of reach.
std::string LevelKey(HolidayType type) { return Concat("BattlePassUtils.[LevelKey]_", type); }
std::string ProgressKey(HolidayType type) { return Concat("BattlePassUtils.BattlePassProgressValue_", type); }
std::string FirstLaunchKey(HolidayType type) { return Concat("BattlePassFirstLaunched_", type); }

// Level and track are both in the key, so the two cells of a row are claimed apart from each
// other.
std::string ClaimKey(HolidayType type, int level, BattlePassItemRewardType track) {
  return Format("BattlePassPrizeClaimedKey_[holiday]:{0}|[level]:{1}|[itemRewardType]:{2}|", type, level, track);
}

}  // namespace

bool BattlePassUtils::IsFirstLaunched(HolidayType type) {
  return Context::DataHelper().GetLong(FirstLaunchKey(type)) == 0;
}

void BattlePassUtils::SetFirstLaunched(HolidayType type) { Context::DataHelper().SetLong(FirstLaunchKey(type), 1); }

int BattlePassUtils::GetBattlePassLevel(HolidayType type) {
  // The limits let callers walk the rows up to this level: a saved 25 reads as 21, and a saved -1
  // as 0.
  return static_cast<int>(std::clamp<std::int64_t>(Context::DataHelper().GetLong(LevelKey(type)), 0, kLevelCount));
}

std::int64_t BattlePassUtils::AppendBattlePassLevel(HolidayType type) {
  return Context::DataHelper().SetLong(LevelKey(type), GetBattlePassLevel(type) + 1);
}

void BattlePassUtils::SetBattlePassLevel(HolidayType type, std::int64_t level) {
  Context::DataHelper().SetLong(LevelKey(type), level);
}

std::int64_t BattlePassUtils::GetBattlePassProgressValue(HolidayType type) {
  return SavedCount::Get(Context::DataHelper(), ProgressKey(type));
}

void BattlePassUtils::AppendBattlePassProgressValue(HolidayType type, std::int64_t value) {
  SavedCount::Append(Context::DataHelper(), ProgressKey(type), value);
  // Sent after the saving, so a listener that reads the progress back, as the pass's button does,
  // finds the new total.
  Messenger::Broadcast(GetMessengerKeys(type), Bundle()
                                                   .Set(MessengerKeys::CHANGE_VALUE, static_cast<double>(value))
                                                   .Set(MessengerKeys::DELAY_VALUE, 0.0F)
                                                   .Set(MessengerKeys::CHANGE_SPEED_VALUE, 0.0));
}

void BattlePassUtils::SetBattlePassProgressValue(HolidayType type, std::int64_t value) {
  // Replaces the total without a message, unlike appending, so listeners are not told.
  Context::DataHelper().SetLong(ProgressKey(type), value);
}

bool BattlePassUtils::IsPrizeClaimed(HolidayType type, int level, BattlePassItemRewardType track) {
  return Context::DataHelper().GetLong(ClaimKey(type, level, track)) == 1;
}

void BattlePassUtils::SetPrizeClaimed(HolidayType type, int level, BattlePassItemRewardType track) {
  Context::DataHelper().SetLong(ClaimKey(type, level, track), 1);
}

void BattlePassUtils::RollbackClaimedPrize(HolidayType type, int level, BattlePassItemRewardType track) {
  Context::DataHelper().SetLong(ClaimKey(type, level, track), 0);
}

// Takes no holiday: the answer is about the big oil event's product, whichever holiday
// `CanClaimPrize` is asked about.
bool BattlePassUtils::IsVipTrackOwned() {
  return PremPurchaseUtils::IsPurchased(PremPurchaseType::BATTLE_PASS_BIG_OIL_EVENT_VIP_REWARDS);
}

bool BattlePassUtils::CanClaimPrize(HolidayType type, int level, BattlePassItemRewardType track) {
  // Ownership is looked up at each call. If the VIP track is bought with 5 levels enrolled, its
  // rows 1 to 5 can be claimed at once.
  const bool isTrackOpen = track == BattlePassItemRewardType::REGULAR || IsVipTrackOwned();
  return isTrackOpen && level <= GetBattlePassLevel(type) && !IsPrizeClaimed(type, level, track);
}

MessengerKeys BattlePassUtils::GetMessengerKeys(HolidayType type) {
  // Only the big oil event has a message of its own; other holidays get `NONE`.
  return type == HolidayType::BIG_OIL_EVENT ? MessengerKeys::BattlePassGoldenOilValueChanged : MessengerKeys::NONE;
}

}  // namespace Korvane::Gushmore
