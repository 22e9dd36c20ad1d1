/*
 * Fetches the remote settings during boot and records each holiday's switch in `HolidayUtils`,
 * which also answers the holiday questions asked here; the component keeps only a flag of its own.
 * Boot does not wait for the answer, and `Fetched` tells when it has been applied.
 */
#include "core/remote_config/remote_config.h"

#include <algorithm>
#include <utility>

#include "events/holidays/holiday_utils.h"
#include "platform/platform.h"

namespace Korvane::Gushmore {

namespace {

constexpr std::pair<HolidayType, const char*> kHolidayKeys[] = {{HolidayType::BIG_OIL_EVENT, "big-oil-event"}};

}  // namespace

GUSHMORE_COMPONENT(RemoteConfig);

bool RemoteConfig::IsHolidayActive(HolidayType type) const { return HolidayUtils::IsHolidayActive(type); }

const std::vector<HolidayState>& RemoteConfig::GetFetchedHolidays() const { return HolidayUtils::GetRecordedStates(); }

// Returns a copy, since the fallback is made on the spot and has no lasting home.
HolidayState RemoteConfig::GetFetchedHoliday(HolidayType type) const {
  const auto& states = GetFetchedHolidays();
  const auto first = std::ranges::find(states, type, &HolidayState::GetType);
  return first != states.end() ? *first : HolidayState(HolidayType::NONE, false);
}

void RemoteConfig::Setup() {
  FetchRemoteSettings();
  OnComplete();
}

void RemoteConfig::FetchRemoteSettings() {
  if (!IsActive()) return;
  Platform::RemoteConfig().Fetch(Platform::Settings().Get("remote_config_environment"),
                                 Callback<ConfigOrigin>(this, &RemoteConfig::ApplyRemoteSettings));
}

void RemoteConfig::ApplyRemoteSettings() {
  for (const auto& [type, key] : kHolidayKeys) {
    HolidayUtils::RecordRemoteSwitch(type, Platform::RemoteConfig().GetBool(key, false));
  }
  // The switches and the flag are set before the event, so that a listener sees both.
  _isFetched = true;
  Fetched.Invoke();
}

}  // namespace Korvane::Gushmore
