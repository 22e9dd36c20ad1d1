/*
 * Counts sessions and schedules an event for the day. Pausing and quitting both note the time, and
 * `Resume`, which runs at the start and on each return, measures the time away from it and decides
 * whether a new session has begun.
 */
#include "core/sessions/analytics_helper.h"

#include "core/analytics/analytics_utils.h"
#include "core/scheduling/delayed_callback.h"
#include "core/sessions/session_utils.h"
#include "engine/base/format.h"

namespace Korvane::Gushmore {
namespace {

constexpr int kMinutesBetweenSessions = 1;
constexpr const char* kDayEvent = "day_1_session";
constexpr float kDayEventDelay = 0.5F;

}  // namespace

GUSHMORE_COMPONENT(AnalyticsHelper);

void AnalyticsHelper::Setup() {
  OnComplete();
  SessionUtils::CheckTheFirstSessionEvent();
}

void AnalyticsHelper::Start() { Resume(); }

void AnalyticsHelper::OnApplicationPause(bool paused) {
  if (paused) {
    SessionUtils::SetPauseStartTime();
  } else {
    Resume();
  }
}

void AnalyticsHelper::OnApplicationQuit() { SessionUtils::SetPauseStartTime(); }

void AnalyticsHelper::Resume() {
  // The comparison is strict: a pause of 1 minute continues the session, one of 2 begins another.
  // A count of 0 makes the first launch a session whatever the pause.
  if (SessionUtils::GetPauseDurationMinutes() > kMinutesBetweenSessions || SessionUtils::GetSessionsCount() == 0) {
    SessionUtils::AppendSessionsCount();
  }
  const std::int64_t today = SessionUtils::GetDaysAfterInstallation();
  if (SessionUtils::GetLongestSession(today) == 0 && !AnalyticsUtils::IsEventSent(Concat(kDayEvent, today))) {
    Context::DelayedCallback().Invoke(kDayEventDelay,
                                      {this, [] { AnalyticsUtils::SendAttributionEvent(kDayEvent, false); }});
  }
}

}  // namespace Korvane::Gushmore
