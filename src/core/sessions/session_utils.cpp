/*
 * Keeps session counts, time stamps and small counters as whole numbers in the shared data helper,
 * with no state of its own. Times are stored as UTC ticks, and the durations are worked out from
 * them on reading, cut to whole minutes or days. A session's length is the last pause stamp less
 * the last start stamp, so SetPauseStartTime has to run before AppendSessionsCount begins the next
 * session.
 */
#include "core/sessions/session_utils.h"

#include "core/boot/context.h"
#include "core/messaging/messenger.h"
#include "engine/base/format.h"
#include "engine/base/numbers.h"
#include "platform/platform.h"

namespace Korvane::Gushmore {
namespace {

constexpr const char* kFlySessionKey = "SessionUtils.FLY_SESSION";
constexpr const char* kSessions = "SessionUtils.SESSIONS";
constexpr const char* kSessionStart = "SessionUtils.SESSION_START";
constexpr const char* kSessionStop = "SessionUtils.SESSION_STOP_TIME";
constexpr const char* kInstallDay = "SessionUtils.FIRST_SESSION_DAY";
constexpr const char* kFirstRun = "SessionUtils.THE_FIRST_SESSION_TIME_PREF";
constexpr const char* kWheelTurned = "SessionUtils.WHEEL_TURNED_LAST_TIME";
constexpr const char* kSellOilAds = "SessionUtils.SELL_OIL_ADS_AMOUNTS";
constexpr const char* kSellDiamondsAds = "SessionUtils.SELL_DIAMONDS_ADS_AMOUNTS";
constexpr const char* kDailyTickets = "SessionUtils.DAILY_TICKETS";

AbstractDataHelper& Store() { return Context::DataHelper(); }
void StampNow(const char* key) { Store().SetLong(key, Clock::UtcTicks()); }
// The subtraction saturates, so an extreme stored value cannot overflow the result.
Ticks Since(const char* key) { return SaturatingSubtract(Clock::UtcTicks(), Store().GetLong(key)); }
// Each day since installation has a row of its own: day 3 is kept under
// "SessionUtils.LONGEST_SESSION_DAY_3".
std::string LongestSessionKey(std::int64_t day) { return Concat("SessionUtils.LONGEST_SESSION_DAY_", day); }

}  // namespace

std::int64_t SessionUtils::GetSessionsCount() { return Store().GetLong(kSessions); }

std::int64_t SessionUtils::GetActiveGameDaysCount() { return Store().GetLong("SessionUtils.ACTIVE_GAME_DAYS_COUNT"); }

void SessionUtils::AppendSessionsCount() {
  if (GetSessionsCount() == 0) {
    const DateTime local = Clock::LocalNow();
    // Takes the local hours and minutes off the UTC instant, so that days are counted from about
    // local midnight. After a first session at 15:20 local time, day 1 begins that night and not
    // at 15:20 the next day.
    Store().SetLong(kInstallDay, Clock::UtcTicks() - local.hour * kTicksPerHour - local.minute * kTicksPerMinute);
    StampNow("SessionUtils.FIRST_SESSION_TIME");
  } else if (GetLongestSession(-1) < GetSessionTimeMinutes()) {
    // This has to come before the new start stamp below, since the length of the session just
    // ended is read from the old one. It is booked under today's number, even if that session
    // began on an earlier day.
    SetLongestSession();
  }
  Store().AppendLong(kSessions, 1);
  StampNow(kSessionStart);
  // Sent last, so that listeners find the new count and start time already saved.
  Messenger::Broadcast(MessengerKeys::SESSIONS_COUNT_CHANGED);
}

void SessionUtils::SetPauseStartTime() { StampNow(kSessionStop); }

std::int64_t SessionUtils::GetPauseDurationMinutes() { return Since(kSessionStop) / kTicksPerMinute; }

std::int64_t SessionUtils::GetSessionTimeMinutes() {
  // Both stamps are saved ones, so the result stays the same until the next pause or start. 119
  // seconds give 1 minute.
  return SaturatingSubtract(Store().GetLong(kSessionStop), Store().GetLong(kSessionStart)) / kTicksPerMinute;
}

std::int64_t SessionUtils::GetDaysAfterInstallation() { return Since(kInstallDay) / kTicksPerDay; }

void SessionUtils::SetLongestSession() {
  // Overwrites the day's row without comparing; the check for a longer session is in
  // AppendSessionsCount.
  Store().SetLong(LongestSessionKey(GetDaysAfterInstallation()), GetSessionTimeMinutes());
}

std::int64_t SessionUtils::GetLongestSession(std::int64_t daySinceInstalation) {
  return Store().GetLong(LongestSessionKey(daySinceInstalation < 0 ? GetDaysAfterInstallation() : daySinceInstalation));
}

void SessionUtils::CheckTheFirstSessionEvent() {
  if (Platform::Device().IsFirstRun()) StampNow(kFirstRun);
}

std::int64_t SessionUtils::GetMinutesAfterTheFirstSession() { return Since(kFirstRun) / kTicksPerMinute; }

// Saves the number of the running session, so a caller can compare it with GetSessionsCount to see
// how many sessions have begun since.
void SessionUtils::SetFlyLastSession() { Store().SetLong(kFlySessionKey, GetSessionsCount()); }

std::int64_t SessionUtils::GetFlyLastSession() { return Store().GetLong(kFlySessionKey); }

void SessionUtils::AppendAdsClicksInSevenDays() { Store().AppendLong("SessionUtils.ADS_CLICKED_IN_FIRST_7_DAYS", 1); }

void SessionUtils::AppendAdsShown() {
  Store().AppendLong("SessionUtils.ADS_SHOWN_IN_FIRST_7_DAYS", 1);
  Messenger::Broadcast(MessengerKeys::ADS_SHOWN_COUNT_CHANGED);
}

void SessionUtils::SetSmallPackDiamondTaken() { StampNow("SessionUtils.SMALL_PACK_TAKEN"); }

void SessionUtils::SetWheelTurned() { StampNow(kWheelTurned); }
Ticks SessionUtils::GetWheelTurnLastTime() { return Store().GetLong(kWheelTurned); }
void SessionUtils::AddWheelAdsWatched(std::int64_t count) { Store().AppendLong("SessionUtils.WHEEL_AMOUNTS", count); }

void SessionUtils::SetSellOilActiveAds(std::int64_t count) { Store().SetLong(kSellOilAds, count); }
std::int64_t SessionUtils::GetSellOilActiveAds() { return Store().GetLong(kSellOilAds); }
void SessionUtils::SetSellDiamondsActiveAds(std::int64_t count) { Store().SetLong(kSellDiamondsAds, count); }
std::int64_t SessionUtils::GetSellDiamondsActiveAds() { return Store().GetLong(kSellDiamondsAds); }

void SessionUtils::SetDailyTickets() { StampNow(kDailyTickets); }
Ticks SessionUtils::GetDailyTicketsLastTime() { return Store().GetLong(kDailyTickets); }

}  // namespace Korvane::Gushmore
