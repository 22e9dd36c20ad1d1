/*
 * Gates and completes the game's analytics events. Init asks the service whether it can run, and
 * its answer sets the flag that SendEvent tests. An event that passes is checked against the saved
 * game if it belongs to the tutorial, then gets its parameters from BuildParams.
 */
#include "core/analytics/amplitude_event_sender.h"

#include <algorithm>

#include "core/boot/context.h"
#include "core/sessions/session_utils.h"
#include "engine/base/log.h"
#include "platform/platform.h"

namespace Korvane::Gushmore {
namespace {

AnalyticsParameters BuildParams(const AmplitudeEventSender::Parameters& parameters) {
  AnalyticsParameters built;
  const auto add = [&built](AmplitudeParameter parameter, const FormatArg& value) {
    std::string name = EnumName(parameter);
    // The first value under a name wins. The two counts are added before the caller's parameters,
    // so a caller cannot replace them.
    if (std::ranges::none_of(built, [&name](const auto& entry) { return entry.first == name; })) {
      built.emplace_back(std::move(name), value.Text());
    }
  };
  add(AmplitudeParameter::session_count, SessionUtils::GetSessionsCount());
  add(AmplitudeParameter::day_count, SessionUtils::GetActiveGameDaysCount());
  for (const auto& [parameter, value] : parameters) add(parameter, value);
  return built;
}

}  // namespace

void AmplitudeEventSender::Init(const Action& onInitialized) {
  if (_initalized) return;
  Platform::Analytics().CheckDependencies(
      Callback<bool, const std::string&>(this, [this](bool available, const std::string& status) {
        if (!available) {
          Log::Warning("Analytics are not available: {0}", status);
          return;
        }
        Platform::Analytics().SetCollectionEnabled(true);
        _initalized = true;
      }));
  onInitialized();
}

void AmplitudeEventSender::SendEvent(std::string_view eventName, const Parameters& parameters) const {
  // Must come before the tutorial mark: an event dropped because the service is not ready then
  // stays unmarked and can still be sent later.
  if (!_initalized) return;
  if (eventName.find("tutor") != std::string_view::npos) {
    const std::string sentKey = Concat("AmplitudeTutorialEvent_", eventName);
    if (Context::DataHelper().GetLong(sentKey) != 0) return;
    Context::DataHelper().SetLong(sentKey, 1);
  }
  Platform::Analytics().LogEvent(eventName, BuildParams(parameters));
}

}  // namespace Korvane::Gushmore
