#pragma once

#include <string>
#include <string_view>

#include "platform/adverts/adverts.h"

namespace Korvane::Gushmore {

/// What the log, analytics and install attribution are told about adverts.
class AdvertReports final {
 public:
  static void LogEvent(AdvertEvent event, const std::string& detail);
  static void SendEvent(std::string_view eventName, const std::string& placement);
  static void SendImpression(const AdvertImpression& impression);
  /// Where the player is, as the placement of an interstitial.
  static std::string GetPlacement();
};

}  // namespace Korvane::Gushmore
