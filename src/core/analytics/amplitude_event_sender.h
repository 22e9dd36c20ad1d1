#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "core/analytics/amplitude_events_keys.h"
#include "core/analytics/amplitude_parameter.h"
#include "engine/base/callback.h"
#include "engine/base/format.h"

namespace Korvane::Gushmore {

/// Sends the game's analytics events, or drops them while the analytics service is not ready.
///
/// `Context::Analytics().SendEvent(AmplitudeEventsKeys::oil_sell, {{AmplitudeParameter::volume, barrels}});`
class AmplitudeEventSender final : public Tracked {
 public:
  /// A value is a number, a flag, a text or an enumeration member (sent by name).
  using Parameters = std::vector<std::pair<AmplitudeParameter, FormatArg>>;

  /// Asks the analytics service to get ready; `onInitialized` does not wait for the answer.
  void Init(const Action& onInitialized = nullptr);
  /// Adds the session and day counts. An event with "tutor" in its name is sent once per saved game.
  void SendEvent(std::string_view eventName, const Parameters& parameters = {}) const;

 private:
  bool _initalized = false;
};

}  // namespace Korvane::Gushmore
